#include "kesta/storage/windows/store_window.h"

#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "kesta/storage/windows/path_window.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/files/file_system.h"

namespace office::kesta {
namespace {

constexpr char recallCommandTitle[] = "S/R - RECALL CMD";

void offerAsDefault(Button& button) {
    button.setEnabled(true);
    button.setDefault(true);
}

}  // namespace

void StorRecl::connect() {
    onLoad("S/R - FORM LOAD", [this] { Form_Load(); });
    onUnload("S/R - FORM UNLOAD", [this] { Form_Unload(); });
    cmdCancel.onClick("S/R - CANCEL CMD", [this] { unload(); });
    txtStkNbr.onGotFocus("S/R - txt STK NBR", [this] { txtStkNbr.selectAll(); });
    txtLName.onGotFocus("S/R - FIND CMD", [this] { txtLName.selectAll(); });

    cboListFor.onClick("S/R - LIST FOR", [this] { cboListFor_Click(); });
    cboListFor.onKeyDown("S/R - LIST FOR", [](Key& key) {
        if (key.code != keys::up && key.code != keys::down) key.cancel();
    });
    cboListFor.onKeyPress("S/R - LIST FOR", [](int& keyAscii) { keyAscii = 0; });
    StkList.onClick("S/R - STK LIST", [this] { txtStkNbr.setText(StkList.text()); });
    StkList.onDblClick("S/R - STK LIST", [this] {
        txtStkNbr.setText(StkList.text());
        if (mode_ == recallMode) cmdRecall_Click();
    });
    cmdPath.onClick("S/R - PATH CMD", [this] { cmdPath_Click(); });
    lblPath.onChange("S/R - PATH CMD", [this] { lblPath_Change(); });

    cmdStore.onClick(storeTitle, [this] { cmdStore_Click(); });
    cmdRecall.onClick(recallCommandTitle, [this] { cmdRecall_Click(); });
    cmdFind.onClick("S/R - FIND CMD", [this] { cmdFind_Click(); });
    findPanel.onAccept([this] {
        txtStkNbr.setText(closeFindPanel());
        cmdRecall_Click();
    });
    connectUpkeep();
}

void StorRecl::Form_Load() {
    fitToScreen();
    trapped("S/R - BUILD FILE", buildIndexUnlessThere);

    if (mode_ == storeMode) return offerStoring();
    mode_ == recallMode ? offerRecalling() : offerDeleting();
    StkList.setEnabled(true);
    StkList.list(dealFolder, patternOf(DealStatus::Working));
}

void StorRecl::offerStoring() {
    Deal& deal = KSFlags.deal;
    if (isBlank(deal.Sale1.StkNbr)) deal.Sale1.StkNbr = "TEMP";
    setText("STORE DEAL");
    txtStkNbr.setText(deal.Sale1.StkNbr);
    txtLName.setText(deal.By.LName);
    lblLName.setEnabled(true);
    for (const std::string& status : cboListFor.items()) {
        if (deal.DealStat == office::left(status, 1)) cboListFor.setText(status);
    }
    offerAsDefault(cmdStore);
    cmdRebuild.setVisible(false);
}

void StorRecl::offerRecalling() {
    setText("RECALL DEAL");
    for (Control* control : std::initializer_list<Control*>{&lblLName, &txtLName, &cmdFind, &cmdRebuild})
        control->setEnabled(true);
    offerAsDefault(cmdRecall);
}

void StorRecl::offerDeleting() {
    setText("DELETE DEAL");
    chkDelByDT.setEnabled(true);
    offerAsDefault(cmdDelete);
}

/// The deal may have a new stock number and status.
void StorRecl::Form_Unload() {
    worksheet().showHeadings();
    worksheet().sale.showVehicle(1);
}

std::string StorRecl::chosenFolder() const {
    const std::string caption = trimRight(lblPath.text());
    return caption == defaultFolderCaption ? dealFolder : caption;
}

DealStatus StorRecl::chosenStatus() const {
    return static_cast<DealStatus>(cboListFor.text().at(0));
}

bool StorRecl::stockNumberEntered() {
    if (!isBlank(txtStkNbr.text())) return true;
    txtStkNbr.setFocus();
    return false;
}

std::optional<DealName> StorRecl::enteredDeal() {
    if (!stockNumberEntered()) return std::nullopt;
    DealName name = DealName::typed(chosenFolder(), upper(txtStkNbr.text()), chosenStatus());
    if (name.exists()) return name;
    showMessage({"STOCK #: " + name.path() + "\r\r   NOT FOUND"});
    txtStkNbr.setFocus();
    txtStkNbr.selectAll();
    return std::nullopt;
}

void StorRecl::cboListFor_Click() {
    cmdRebuild.setEnabled(chosenStatus() == DealStatus::Working && cmdRebuild.visible());
    StkList.list(chosenFolder(), patternOf(chosenStatus()));
}

void StorRecl::cmdPath_Click() {
    frmPath chooser;
    chooser.showModal();
    if (chooser.chosenFolder()) lblPath.setText(*chooser.chosenFolder());
    txtStkNbr.setFocus();
}

/// No command may work on a folder that the list does not show.
void StorRecl::lblPath_Change() {
    const auto failure = failureOf([this] { StkList.list(chosenFolder(), std::string(StkList.pattern())); });
    if (!failure) return;
    showMessage({failure->description() + "\r\r" + lblPath.text()});
    unload();
}

void StorRecl::cmdStore_Click() {
    if (!stockNumberEntered()) return;
    const DealName name = DealName::typed(chosenFolder(), txtStkNbr.text(), chosenStatus()).with(chosenStatus());
    StoreClaim claim = worksheet().claim();
    Messages messages;
    std::optional<Deal> stored;
    if (claim.mayOverwrite(name)) stored = storeDeal(dealOnWorksheet(), name, claim, messages);
    if (!stored) {
        // Left as "TEMP", this deal would replace the one just spared at the next forms command.
        KSFlags.deal.Sale1.StkNbr = stockNumberAtOpening_;
        return unload();
    }

    KSFlags.deal = *stored;
    worksheet().takeFile(claim.ownFile());
    showMessages(messages);
    unload();
}

void StorRecl::cmdRecall_Click() {
    const auto name = enteredDeal();
    if (!name) return;
    RecallDeal(name->path());
    unload();
}

void StorRecl::cmdFind_Click() {
    if (isBlank(txtLName.text())) {
        showMessage({"ERROR - NO LAST NAME ENTERED"});
        txtLName.setFocus();
    } else if (!ExistFile(chosenFolder() + pendingIndexName)) {
        showMessage({"NO FILE PRESENT"});
        txtLName.setText("");
        closeFindPanel();
    } else {
        closeFindPanel();
        findPanel.find(trimRight(txtLName.text()));
        cmdRecall.setEnabled(false);
    }
}

std::string StorRecl::closeFindPanel() {
    cmdRecall.setEnabled(mode_ == recallMode);
    txtStkNbr.setFocus();
    return findPanel.close();
}

}  // namespace office::kesta
