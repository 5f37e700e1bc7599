// The record window's menus, and the commands that are reached only through them.

#include "common/dates.h"
#include "common/windows/help_window.h"
#include "common/windows/print_prompts.h"
#include "orvlog/records/log_table.h"
#include "orvlog/records/maintenance.h"
#include "orvlog/records/record_printout.h"
#include "orvlog/records/windows/orv_main.h"
#include "orvlog/records/windows/record_window.h"
#include "orvlog/reports/windows/report_window.h"

namespace office::orvlog {
namespace {

/// In the order of ReportKind and of LetterKind.
constexpr const char* reportCaptions[] = {
    "KS &Log",
    "&Summary Analysis",
    "&Gross Sales Report",
    "&Commission Report",
    "&Names",
    "&Follow-up Letters",
    "&Anniversary Report",
    "&Birthday Report",
    "Ser&vice Cnt Report",
    "&Model Report",
};
constexpr const char* letterCaptions[] = {"&Dealership Thank You", "&Salesperson Thank You", "Service &Follow up"};

constexpr char recordKeysTopic[] = ".\\ORV_HLP.RTF/S01E01";

constexpr char purgePrompt[] =
    "This function is used to clean up the data files in\r"
    "case the files have been corrupted, and to remove\r"
    "all records that have been deleted plus records\r"
    "older than the date entered. The data files will be\r"
    "copied to a backup directory before anything is\r"
    "done. Make sure no one else is running the program.\r"
    "DELETE ALL RECORDS OLDER THAN";
constexpr char purgeTitle[] = "PURGE & REBUILDING FILE";

MenuItem& addItem(Container& menu, const char* name, const char* caption, const char* shortcut = "") {
    return menu.add<MenuItem>({.name = name, .text = caption, .shortcut = shortcut});
}

void addLetters(MenuItem& menu) {
    ControlArray<MenuItem> mnuLetter("mnuLetter");
    for (int index = 0; index < std::ssize(letterCaptions); ++index) {
        mnuLetter.add(menu, index, {.text = letterCaptions[index]}).onClick("ORV - LETTER MNU", [index] {
            showLetters(static_cast<LetterKind>(index));
        });
    }
}

bool wantsRetry(const RuntimeError& error) {
    return ask({error.description()}, Buttons::RetryCancel) == Answer::Retry;
}

}  // namespace

void frmOrv::addFileMenu() {
    MenuItem& mnuFile = addItem(*this, "mnuFile", "&File");
    MenuItem& mnuImportOrv = addItem(mnuFile, "mnuImportOrv", "&Import ORV", "Ctrl+I");
    MenuItem& mnuAddRec = addItem(mnuFile, "mnuAddRec", "&Add Record");
    MenuItem& mnuFindRecord = addItem(mnuFile, "mnuFindRecord", "&Find Record");
    MenuItem& mnuDelRecord = addItem(mnuFile, "mnuDelRecord", "&Delete Record");
    MenuItem& mnuRebuild = addItem(mnuFile, "mnuRebuild", "&Rebuild/Purge ORV");
    MenuItem& mnuPrintRec = addItem(mnuFile, "mnuPrintRec", "&Print Current Record");
    MenuItem& mnuExit = addItem(mnuFile, "mnuExit", "E&xit");
    changingMenus_ = {&mnuAddRec, &mnuDelRecord};
    findMenu_ = &mnuFindRecord;
    importMenu_ = &mnuImportOrv;
    printMenu_ = &mnuPrintRec;

    mnuImportOrv.onClick("ORV - IMPORT MNU", [this] { mnuImportOrv_Click(); });
    mnuAddRec.onClick("ORV - ADD REC MNU", [this] { editor_.add(); });
    mnuFindRecord.onClick("ORV - FIND REC MNU", [this] { cmdFind_Click(); });
    mnuDelRecord.onClick("ORV - DEL REC MNU", [this] { editor_.remove(); });
    mnuRebuild.onClick(purgeTitle, [this] { mnuRebuild_Click(); });
    mnuPrintRec.onClick("REPORT - PRINT CMD", [this] { mnuPrintRec_Click(); });
    mnuExit.onClick("ORV - EXIT MNU", [this] { unload(); });
}

void frmOrv::addReportsMenu() {
    MenuItem& mnuReports = addItem(*this, "mnuReports", "&Reports");
    browsingMenus_.push_back(&mnuReports);

    ControlArray<MenuItem> mnuReport("mnuReport");
    for (int index = 0; index < std::ssize(reportCaptions); ++index) {
        const auto kind = static_cast<ReportKind>(index + 1);
        MenuItem& item = mnuReport.add(mnuReports, index, {.text = reportCaptions[index]});
        if (kind == ReportKind::Letters) {
            addLetters(item);
        } else {
            item.onClick("ORV - REPORT MNU", [kind] { showReport(kind); });
        }
    }
}

void frmOrv::addHelpMenu() {
    MenuItem& mnuHelp = addItem(*this, "mnuHelp", "&Help");
    const auto showHelp = [this](std::string_view topic) { frmHelp(Program::Orvlog, topic, height()).showModal(); };
    addItem(mnuHelp, "mnuAbout", "&About").onClick("ORV - ABOUT MNU", [=] { showHelp(aboutTopic); });
    addItem(mnuHelp, "mnuRecHlp", "&Record Action Keys").onClick("ORV - REC HLP MNU", [=] {
        showHelp(recordKeysTopic);
    });
}

void frmOrv::mnuPrintRec_Click() {
    printSheet("INSERT BLANK SHEET OF PAPER IN PRINTER",
               [this] { return recordPrintout(text(), boxes_.shown(), boxes_.shownTotals()); });
}

void frmOrv::mnuImportOrv_Click() {
    const auto file = findOlderFile();
    if (!file) return showMessage({"NO IMPORT FILE FOUND"});

    trapped("IMPORT Orv", [&] {
        progressBox_.showDuring("IMPORTING FILE", [&](const Progress& progress) {
            if (ask({"ARE YOU SURE YOU WANT TO IMPORT!"}, Buttons::YesNo) != Answer::Yes || !settleNewDeal()) return;
            withLogClosed([&] { ImportOrv(*file, progress); });
        });
    });
}

void frmOrv::mnuRebuild_Click() {
    const std::string answer = inputBox(purgePrompt, purgeTitle, "01/01/1980").value_or("");
    if (answer.empty()) return;
    Messages messages;
    const auto cutOff = Date::parse(FixDate(answer, Program::Orvlog, messages));
    showMessages(messages);
    if (!cutOff || !settleNewDeal()) return;

    progressBox_.showDuring(purgeTitle, [&](const Progress& progress) {
        withLogClosed([&] { rebuildLog(*cutOff, progress, wantsRetry); });
    });
}

void frmOrv::withLogClosed(const std::function<void()>& work) {
    const Hourglass hourglass;
    dtaOrv.close();
    const auto failure = failureOf(work);
    const auto reopening = failureOf([this] { editor_.open(DbPath, logTable()); });
    boxes_[LogField::DateSold].setFocus();
    // What the work says of the log tells more than that it cannot be opened.
    if (failure) throw RuntimeError(*failure);
    if (reopening) throw RuntimeError(*reopening);
}

}  // namespace office::orvlog
