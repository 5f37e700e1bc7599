#include "orvlog/reports/windows/report_window.h"

#include "common/windows/print_prompts.h"
#include "common/windows/retry_trap.h"
#include "orvlog/reports/customer_lists.h"
#include "orvlog/reports/report_kinds.h"
#include "platform/files/file_system.h"
#include "platform/printing/printout.h"

namespace office::orvlog {
namespace {

void unloadLetters() {
    if (frmRpt* letters = loadedWindow<frmRpt>()) letters->unload();
}

}  // namespace

frmRpt::frmRpt() : Window({.name = "frmRpt", .at = conditionsWindow, .text = "REPORT"}) {
    if (kind_ == ReportKind::Letters) {
        lettersPanel_.emplace(*this, LtrKind);
    } else {
        setText(definitionOf(kind_).windowCaption);
        addListPanels();
    }
    progressBox_.emplace(*this, 3270, 2700);
    conditionsPanel_.onAccept("", [this] { cmdCndOK_Click(); });
}

void frmRpt::addListPanels() {
    listPanel_.emplace(*this, kind_);
    printPanel_.emplace(*this);
    conditionsPanel_.onFormatChosen("REPORT - OPT PRT FMT", [this](PrintFormat format) {
        printPanel_->setContinuous(format == PrintFormat::Labels);
    });
    listPanel_->onPrint("REPORT - PRINT CMD", [this] { cmdPrint_Click(); });
    printPanel_->onPrint(definitionOf(kind_).printErrorTitle, [this] { cmdPrtOK_Click(); });
    printPanel_->onClose("REPORT - PRT EXIT CMD", [this] { listPanel_->resume(); });
}

void frmRpt::cmdCndOK_Click() {
    conditions_ = conditionsPanel_.conditions();
    conditionsPanel_.hide();
    move(reportWindow);
    const Hourglass hourglass;
    lettersPanel_ ? listAddressees() : listReport();
}

void frmRpt::listAddressees() {
    lettersPanel_->open();
    Addressees addressees;
    readLog([&](const Progress& progress) {
        addressees = {};
        DoLetters(conditions_, progress, addressees);
    });
    lettersPanel_->fill(std::move(addressees));
}

void frmRpt::listReport() {
    listPanel_->open(conditions_);
    readLog([this](const Progress& progress) {
        report_ = {};
        definitionOf(kind_).build(conditions_, progress, report_);
    });
    listPanel_->fill(report_);
    printPanel_->listSalespeople(report_.salespeople());
}

void frmRpt::readLog(const std::function<void(const Progress&)>& build) {
    std::ignore = RetryTrap().attempt([&] { progressBox_->showDuring("READING LOG", build); });
}

void frmRpt::cmdPrint_Click() {
    const auto target = showPrinterDialog(PrintToFile::Offered);
    if (!target) return;
    target_ = *target;
    listPanel_->suspend();
    printPanel_->open(conditions_);
}

void frmRpt::cmdPrtOK_Click() {
    if (report_.groups.empty()) return;
    conditions_.format == PrintFormat::Labels ? printLabels() : printPages();
}

void frmRpt::printPages() const {
    const ReportDefinition& definition = definitionOf(kind_);
    const PrintedReport printed = definition.print(report_, {.conditions = conditions_,
                                                             .title = definition.title,
                                                             .runDate = TodayDate,
                                                             .dealerName = DlrName,
                                                             .salesperson = printPanel_->salesperson(),
                                                             .compressed = printPanel_->compressed()});
    if (target_ == PrintTarget::File) return replaceFile(definition.file, printed.asFile());

    if (!askForPaper("INSERT BLANK SHEET OF PAPER IN PRINTER")) return;
    if (printPanel_->continuous()) return printed.sendContinuous(PrinterPort());
    printed.sendSheets(PrinterPort(), [] { return askForPaper("INSERT A FRESH BLANK PAPER IN PRINTER"); });
}

/// The label stock is always in the printer on "LPT1:", whatever the dialog chose.
void frmRpt::printLabels() const {
    if (!labelsAreReady()) return;
    std::ignore = RetryTrap().attempt([this] { Printout(parallelPort("LPT1:")).send(PrintLabels(report_)); });
}

void showReport(ReportKind kind) {
    unloadLetters();
    RptKind = kind;
    frmRpt().showModal();
}

void showLetters(LetterKind kind) {
    unloadLetters();
    RptKind = ReportKind::Letters;
    LtrKind = kind;
    theWindow<frmRpt>().show();
}

}  // namespace office::orvlog
