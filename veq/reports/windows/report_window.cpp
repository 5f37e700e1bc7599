#include "veq/reports/windows/report_window.h"

#include "common/windows/print_prompts.h"
#include "platform/forms/printer_dialog.h"
#include "platform/printing/printout.h"
#include "platform/runtime/text.h"
#include "veq/records/inventory.h"
#include "veq/records/windows/veq_main.h"
#include "veq/reports/full_disclosure.h"
#include "veq/reports/sort_code.h"
#include "veq/reports/waterfall.h"

namespace office::veq {
namespace {

constexpr int recordsPerProgressCycle = 20;

std::string numberedDescription(const RuntimeError& error) {
    return error.description() + ':' + std::to_string(error.number());
}

std::string paperPrompt(ReportKind kind, const std::string& caption) {
    return (kind == ReportKind::FullDisclosure ? caption + "\r\r" : "") + "INSERT BLANK SHEET OF PAPER";
}

ReportPage allInOne(const ReportPages& pages) {
    ReportPage whole{pages.front().section};
    for (const ReportPage& page : pages) whole.text += page.text;
    return whole;
}

}  // namespace

frmStkList::frmStkList(frmRec& records)
    : Window({.name = "frmStkList", .text = "STOCK LIST REPORTS"}),
      records_(records),
      reports_(*this, {150, 90, 5310, 2550}),
      statuses_(*this, {5610, 90, 1620, 2550}),
      sort_(*this, {150, 2730, 7080, 1830}),
      chkPaper(add<CheckBox>({.name = "chkPaper",
                              .at = {300, 4740, 3300, 255},
                              .text = "Ask to Insert Paper for each Page",
                              .checked = true})),
      lblPrint(add<Label>({.name = "lblPrint",
                           .at = {300, 5220, 3300, 240},
                           .tip = "Name of Report Printing",
                           .font = {.bold = true}})),
      PgrPrint(add<ProgressBar>({.name = "PgrPrint", .at = {3870, 5220, 3360, 240}})) {
    setClientSize(7380, 5610);
    Button& cmdPrint = add<Button>({.name = "cmdPrint",
                                    .at = {3870, 4680, 1620, 375},
                                    .text = "&PRINT REPORT",
                                    .tip = "Print Report",
                                    .isDefault = true});
    Button& cmdCancel = add<Button>({.name = "cmdCancel",
                                     .at = {5610, 4680, 1620, 375},
                                     .text = "C&ANCEL",
                                     .tip = "Cancel Without printing Report",
                                     .isCancel = true});
    PgrPrint.setMaximum(recordsPerProgressCycle);

    cmdPrint.onClick("S.L - PRINT CMD", [this] { cmdPrint_Click(); });
    cmdCancel.onClick("S.L - CANCEL CMD", [this] { unload(); });
    onUnload("S.L - FORM LOAD", [this] { Form_Unload(); });
}

void frmStkList::cmdPrint_Click() {
    // Every report but a single record's prints only the sections that are checked.
    if (!reports_.currentRecordOnly() && !statuses_.statuses().any())
        return showMessage(
            {"NOTHING TO PRINT: NO SECTION IS CHECKED\rUNDER REPORT FOR. CHECK ALL, NEW,\rUSED OR OTHER, "
             "AND PRINT AGAIN."});
    if (!showPrinterDialog()) return;
    const Outcome outcome = printReport();
    PgrPrint.setValue(0);
    lblPrint.setText("");
    if (outcome == Outcome::Ended) unload();
}

/// Leaves the record window on its first record.
void frmStkList::Form_Unload() {
    records_.setReadOnly(false);
    records_.dtaVeqData.refresh();
}

frmStkList::Outcome frmStkList::printReport() {
    const std::optional<Order> order = chosenOrder();
    if (!order) {
        showMessage({"MISSING SORT CODE OR BAD FIELD IN CODE"});
        sort_.focusCode();
        return Outcome::Failed;
    }
    if (reports_.currentRecordOnly() && isBlank(tag())) {
        showMessage({"NO RECORD SELECTED"});
        return Outcome::Ended;
    }

    const Hourglass busy;
    RetryTrap trap = reports_.kind() == ReportKind::FullDisclosure ? RetryTrap(numberedDescription) : RetryTrap();
    ReportPages pages;
    if (!trap.attempt([&] { pages = buildReport(*order); })) return Outcome::Failed;
    return sendPages(std::move(pages), trap);
}

/// None for a sort code that is refused. A report that has no use for one does not mind what it says.
std::optional<Order> frmStkList::chosenOrder() const {
    if (reports_.kind() == ReportKind::Waterfall || reports_.currentRecordOnly()) return Order();
    return CheckSortCode(sort_.SortCd());
}

ReportPages frmStkList::buildReport(const Order& order) {
    const ReportRequest request{.DlrName = veqMain().settings.DlrName,
                                .TodayDate = veqMain().TodayDate,
                                .statuses = statuses_.statuses(),
                                .onRecord = [this] { PgrPrint.advance(); }};
    const Database inventory = openInventory();
    if (reports_.kind() == ReportKind::StockList) return StockList(inventory, request, order, reports_.layout());
    if (reports_.kind() == ReportKind::Waterfall)
        return WaterFallList(inventory, request, statuses_.all() ? WaterfallOf::WholeStock : WaterfallOf::EachStatus);
    return reports_.currentRecordOnly() ? fullListOfOne(inventory, request, tag())
                                        : FullList(inventory, request, order);
}

frmStkList::Outcome frmStkList::sendPages(ReportPages pages, RetryTrap& trap) {
    const bool AskForPaper = chkPaper.checked();
    const Port PrtPort = PrinterPort();
    // The print folder makes one file of them anyway, and would wait for the disk after each.
    if (PrtPort == Port::printFolder() && !AskForPaper && !pages.empty()) pages = {allInOne(pages)};

    Printout printout(PrtPort);
    for (const ReportPage& page : pages) {
        lblPrint.setText(printingCaption(page.section));
        PgrPrint.advance();
        if (AskForPaper && !askForPaper(paperPrompt(reports_.kind(), lblPrint.text()))) break;
        if (!trap.attempt([&] { printout.send(page.text); })) return Outcome::Failed;
    }
    return Outcome::Ended;
}

}  // namespace office::veq
