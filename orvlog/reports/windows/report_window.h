#pragma once

#include <functional>
#include <optional>

#include "orvlog/records/windows/orv_main.h"
#include "orvlog/records/windows/progress_box.h"
#include "orvlog/reports/windows/conditions_panel.h"
#include "orvlog/reports/windows/letters_panel.h"
#include "orvlog/reports/windows/list_panel.h"
#include "orvlog/reports/windows/print_panel.h"
#include "platform/forms/printer_dialog.h"
#include "platform/forms/window.h"

namespace office::orvlog {

/// Asks for the conditions of the report that RptKind names, then shows and prints it. One opening builds one report.
class frmRpt : public Window {
public:
    frmRpt();

private:
    void addListPanels();

    void cmdCndOK_Click();
    void listAddressees();
    void listReport();
    /// Runs a build under the progress box, and again after a failure for as long as the user wants.
    void readLog(const std::function<void(const Progress&)>& build);

    void cmdPrint_Click();
    void cmdPrtOK_Click();
    void printPages() const;
    void printLabels() const;

    ReportKind kind_ = RptKind;
    ConditionsPanel conditionsPanel_{*this, kind_};
    /// The window has either the letters' panel or the other two.
    std::optional<LettersPanel> lettersPanel_;
    std::optional<ListPanel> listPanel_;
    std::optional<PrintPanel> printPanel_;
    std::optional<ProgressBox> progressBox_;

    Conditions conditions_;
    Report report_;
    PrintTarget target_ = PrintTarget::Printer;
};

/// Each opens the window afresh, closing one that is still open for letters. A report is waited for; letters are not.
void showReport(ReportKind kind);
void showLetters(LetterKind kind);

}  // namespace office::orvlog
