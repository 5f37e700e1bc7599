#include "orvlog/reports/windows/letters_panel.h"

#include "common/windows/print_prompts.h"
#include "orvlog/records/windows/orv_main.h"
#include "platform/printing/printout.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

/// In the order of LetterKind.
constexpr const char* titles[] = {
    "Dealership Thank You Letter for:", "Salesman Thank You Letter for:", "Service Follow-up Letter for:"};

constexpr Twips innerWidth = reportArea.width - 2 * panelMargin;
constexpr Rect listPlace{panelMargin, 420, innerWidth, 1200};
constexpr Twips okTop = 1680;
constexpr Twips letterTop = okTop + buttonHeight + 60;

}  // namespace

LettersPanel::LettersPanel(Container& window, LetterKind kind)
    : kind_(kind),
      panel_(addPanel(window, PanelKind::Letters, reportArea)),
      lstLTR(panel_.add<ListBox>({.name = "lstLTR", .at = listPlace})),
      cmdLtrOK(addButton(panel_, "cmdLtrOK", "&OK", lastButtonLeft, okTop)),
      txtLTR(panel_.add<TextBox>({.name = "txtLTR",
                                  .at = {panelMargin, letterTop, innerWidth, buttonsTop - 60 - letterTop},
                                  .font = fixedPitch,
                                  .multiLine = true,
                                  .longLines = true})) {
    addTitle(panel_, "lblLTR[0]", titles[static_cast<int>(kind)]);
    cmdLtrOK.onClick("REPORT - LTR OK CMD", [this] { cmdLtrOK_Click(); });
    addButton(panel_, "cmdPrtLtr", "&Print", lastButtonLeft - buttonPitch, buttonsTop)
        .onClick("REPORT - PRT LTR CMD", [this] { cmdPrtLtr_Click(); });
    addExitButton(panel_, PanelKind::Letters, lastButtonLeft, buttonsTop);
}

void LettersPanel::open() {
    panel_.setVisible(true);
    lstLTR.setFocus();
}

void LettersPanel::fill(Addressees addressees) {
    addressees_ = std::move(addressees);
    lstLTR.borrowItems(addressees_.size(), [this](std::size_t index) { return addressees_.at(index).LetterLine(); });
}

void LettersPanel::cmdLtrOK_Click() {
    if (lstLTR.listIndex() == ListBox::none) return;
    // Without its template a letter still gets its head and closing, with a line between them to write on.
    std::vector<std::string> body{""};
    SkippedSteps steps;
    steps.attempt([&] { body = readLetterTemplate(kind_); });
    txtLTR.setText(composeLetter(body, addressees_.at(lstLTR.listIndex()), TodayDate, DlrName));
    steps.raiseLastFailure();
}

void LettersPanel::cmdPrtLtr_Click() {
    if (isBlank(txtLTR.text()) || !askForPaper("INSERT BLACK SHEET OF PAPER IN PRINTER")) return;
    Printout(PrinterPort()).send(txtLTR.text() + lineEnd);
}

}  // namespace office::orvlog
