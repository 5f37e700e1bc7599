#include "orvlog/reports/windows/print_panel.h"

#include "common/windows/print_prompts.h"
#include "orvlog/reports/customer_lists.h"
#include "platform/printing/printout.h"

namespace office::orvlog {
namespace {

constexpr Rect panelPlace{3000, 1800, 3480, 2520};
constexpr Twips choicesLeft = 600;
constexpr Twips choicesWidth = 2280;

void cmdPrtLbls_Click() {
    if (labelsAreReady()) Printout(PrinterPort()).send(testLabels());
}

}  // namespace

PrintPanel::PrintPanel(Container& window)
    : panel_(addPanel(window, PanelKind::PrintConditions, panelPlace)),
      chkCont(panel_.add<CheckBox>(
          {.name = "chkCont", .at = {choicesLeft, 510, choicesWidth, 255}, .text = "Run Continuous Paper"})),
      chkOkiComp(panel_.add<CheckBox>(
          {.name = "chkOkiComp", .at = {choicesLeft, 810, choicesWidth, 255}, .text = "OKI Compressed Print"})),
      lblSalesperson(panel_.add<Label>(
          {.name = "lblPrt[1]", .at = {choicesLeft, 1170, choicesWidth, 210}, .text = "Salesman To Print List For"})),
      cboSM(panel_.add<ComboBox>({.name = "cboSM", .at = {choicesLeft, 1410, choicesWidth, 300}, .text = everyone})),
      cmdPrtLbls(panel_.add<Button>({.name = "cmdPrtLbls",
                                     .at = {choicesLeft, 1200, choicesWidth, buttonHeight},
                                     .text = "&Print 3 Test Labels"})) {
    addTitle(panel_, "lblPrt[0]", "PRINT CONDITIONS").setTop(150);
    addBorder();

    cmdPrtLbls.onClick("REPORT - PRT LBLS", cmdPrtLbls_Click);
    constexpr Twips top = 1920;
    addButton(panel_, "cmdPrtOK", "&OK", choicesLeft, top).onClick("REPORT - PRT OK CMD", [this] {
        onPrint.raise();
        cmdPrtExit_Click();
    });
    addButton(panel_, "cmdPrtExit", "&Exit", choicesLeft + buttonPitch, top).onClick("REPORT - PRT EXIT CMD", [this] {
        cmdPrtExit_Click();
    });
}

void PrintPanel::open(const Conditions& conditions) {
    chkOkiComp.setVisible(conditions.kind == ReportKind::KSLog);
    lblSalesperson.setVisible(conditions.bySalesperson());
    cboSM.setVisible(conditions.bySalesperson());
    cboSM.setText(everyone);
    cmdPrtLbls.setVisible(conditions.format == PrintFormat::Labels);
    panel_.setVisible(true);
    panel_.bringToFront();
    chkCont.setFocus();
}

void PrintPanel::listSalespeople(std::vector<std::string> names) {
    names.insert(names.begin(), everyone);
    cboSM.setItems(std::move(names));
}

/// A double rule sets the panel off from the list beneath it.
void PrintPanel::addBorder() {
    int number = 0;
    for (const Twips inset : {0, 45}) {
        const Twips right = panelPlace.width - inset - 15;
        const Twips bottom = panelPlace.height - inset - 15;
        for (const Rect side : {Rect{inset, inset, right - inset, 0}, Rect{inset, bottom, right - inset, 0},
                                Rect{inset, inset, 0, bottom - inset}, Rect{right, inset, 0, bottom - inset}})
            panel_.add<Line>({.name = "Line" + std::to_string(++number), .at = side, .foreColour = colours::navy});
    }
}

void PrintPanel::cmdPrtExit_Click() {
    panel_.setVisible(false);
    onClose.raise();
}

bool labelsAreReady() {
    return askForPaper("LABELS READY TO PRINT");
}

}  // namespace office::orvlog
