#include "orvlog/records/maintenance.h"
#include "orvlog/records/older_files.h"
#include "orvlog/records/settings.h"
#include "orvlog/reports/letters.h"
#include "orvlog/reports/report_kinds.h"
#include "platform/files/file_system.h"
#include "tests/orvlog/records/windows/log_window_test.h"
#include "tests/support/damage.h"
#include "tests/support/windows/patient_user.h"

namespace office::orvlog {
namespace {

void unwatched(std::size_t, std::size_t) {}

class DamagedLogFiles : public LogWindowTest {
protected:
    DamagedLogFiles() {
        office.addStartingData();
        MakeDBFile(DbPath);
    }

    static void browse() {
        const PatientUser patientUser;
        Main();
        settle();
        if (front() == "frmOrv") press("Tab Ctrl+End Tab Ctrl+Home");
        endProgram();
        settle();
    }

    static void printEveryReport() {
        using enum ReportKind;
        SkippedSteps reports;
        for (const ReportKind kind :
             {KSLog, Summary, GrossSales, Commissions, Names, Anniversaries, Birthdays, ServiceContracts, Models}) {
            const Conditions conditions{.kind = kind, .end = "12/31/2024", .printBy = PrintBy::Salesperson};
            const ReportDefinition& definition = definitionOf(kind);
            reports.attempt([&] {
                Report report;
                definition.build(conditions, unwatched, report);
                definition.print(report, {conditions, definition.title, "03/15/2024", "SAMPLE MOTORS", everyone})
                    .asFile();
            });
        }
        reports.raiseLastFailure();
    }

    static void import() {
        openLog().removeAll();
        SkippedSteps steps;
        steps.attempt([] { ImportOrv(findOlderFile().value(), unwatched); });
        browse();
        printEveryReport();
        steps.raiseLastFailure();
    }

    static void writeFixedRecords() {
        replaceFile(fixedRecordFile, blanks(legacyRecordLength) + legacyRecord("19970228", "SMITH", "A123"));
    }
};

TEST_F(DamagedLogFiles, SettingsAndLetter) {
    writeSettings({.DlrName = "SAMPLE MOTORS"});
    withEachDamage(settingsFile, browse);
    withEachDamage("Letter1.TXT",
                   [] { composeLetter(readLetterTemplate({}), {.name = "Al Sample"}, "03/15/2024", "SAMPLE MOTORS"); });
}

TEST_F(DamagedLogFiles, Imports) {
    replaceFile(postFile, postedDeal("SMITH", "A1") + postedDeal("JONES", "B2"));
    withEachDamage(postFile, import);
    writeFixedRecords();
    withEachDamage(fixedRecordFile, import, FileShape::Fixed);
}

TEST_F(DamagedLogFiles, Log) {
    writeFixedRecords();
    import();
    logSale("JONES", "A1");
    withEachDamage(
        DbPath,
        [] {
            browse();
            failureOf(printEveryReport);
            rebuildLog(Date(2000, 1, 1), unwatched, [](const RuntimeError&) { return false; });
        },
        FileShape::Fixed);
}

}  // namespace
}  // namespace office::orvlog
