#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "kesta/storage/windows/store_window.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

constexpr char deleteTitle[] = "S/R - DELETE CMD";

}  // namespace

void StorRecl::connectUpkeep() {
    cmdDelete.onClick(deleteTitle, [this] { cmdDelete_Click(); });
    chkDelByDT.onClick("S/R - CANCEL CMD", [this] { chkDelByDT_Click(); });
    txtDelByDt.onGotFocus("S/R - txt DEL BY DATE", [this] { txtDelByDt.selectAll(); });
    txtDelByDt.onLostFocus("S/R - txt DEL BY DATE", [this] { completeDate(txtDelByDt); });
    cmdDelByDt.onClick(deleteTitle, [this] { cmdDelByDt_Click(); });
    cmdRebuild.onClick("S/R - BUILD FILE", [this] { cmdRebuild_Click(); });
}

void StorRecl::cmdDelete_Click() {
    const auto name = enteredDeal();
    if (!name) return;
    txtStkNbr.setFocus();
    // Yes lets go of the file as the question shows it, and of nothing stored in its place while the question waits.
    const KeptFile shown = keepFileAsFound(name->path());
    const Answer answer = ask({"ARE YOU SURE YOU WANT TO DELETE THIS DEAL\r\r" + name->path()}, Buttons::YesNo);
    txtStkNbr.setText("");
    if (answer != Answer::Yes) return;
    trapped(deleteTitle, [&] {
        if (deleteDealAsShown(*name, shown)) return;
        showMessage({"ANOTHER DEAL WAS STORED UNDER STOCK # " + name->stockNumber +
                         "\rWHILE THE QUESTION WAS OPEN, SO NOTHING\rWAS DELETED:\r\r" + name->path(),
                     deleteTitle, Icon::Exclamation});
    });
    StkList.refresh();
}

void StorRecl::chkDelByDT_Click() {
    const bool byDate = chkDelByDT.checked();
    fraDelByDt.setVisible(byDate);
    for (Control* control :
         std::initializer_list<Control*>{&cmdDelete, &lblStkNbr, &txtStkNbr, &lblListFor, &cboListFor})
        control->setEnabled(!byDate);
    cmdDelete.setDefault(!byDate);
    (byDate ? txtDelByDt : txtStkNbr).setFocus();
    if (byDate) ProgressBar1.setValue(0);
    StkList.list(chosenFolder(), byDate ? "*.*" : patternOf(DealStatus::Working));
}

void StorRecl::cmdDelByDt_Click() {
    txtDelByDt.setFocus();
    if (isBlank(txtDelByDt.text()) || StkList.count() == 0) return;
    const std::string question = "You are about to delete all deals before\r" + txtDelByDt.text() +
                                 " and will NOT BE RECOVERABLE.\rAre you sure this is what you want to do.";
    if (ask({.text = question, .icon = Icon::Critical}, Buttons::YesNo) != Answer::Yes) return;

    trapped(deleteTitle, [this] {
        const Hourglass hourglass;
        ProgressBar1.setMaximum(StkList.count());
        deleteDealsBefore(Date::fromText(txtDelByDt.text()), chosenFolder(), StkList.items(),
                          [this](int count) { ProgressBar1.setValue(count); });
    });
    StkList.refresh();
}

void StorRecl::cmdRebuild_Click() {
    // The index cannot be replaced while the panel has it open.
    closeFindPanel();
    Messages messages;
    const auto failure = failureOf([&] {
        const Hourglass hourglass;
        rebuildPendingIndex(
            [this](const std::string& fileName) {
                txtStkNbr.setText(fileName);
                repaintNowAndThen();
            },
            messages);
    });
    txtStkNbr.setText("");
    if (failure) throw RuntimeError(*failure);

    showMessages(messages);
    KSFlags.FormMode = startAfresh;
    unload();
}

}  // namespace office::kesta
