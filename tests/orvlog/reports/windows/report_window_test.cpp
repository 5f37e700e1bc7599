#include <cstdlib>

#include "orvlog/reports/windows/panel_design.h"
#include "platform/files/file_system.h"
#include "tests/orvlog/records/windows/log_window_test.h"
#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

constexpr char firstSheet[] = "INSERT BLANK SHEET OF PAPER IN PRINTER";
constexpr char freshSheet[] = "INSERT A FRESH BLANK PAPER IN PRINTER";
constexpr char labelsReady[] = "LABELS READY TO PRINT";

class ReportWindowTest : public LogWindowTest {
protected:
    ReportWindowTest() { MakeDBFile(DbPath); }

    static void start(int deals = 1) {
        logDeals({{"Salesman", "SMITH//BAKER"}, {"UnitPrft", "10"}, {"SrvElig", "Y"}, {"ByDOB", "03/02/1960"}}, deals);
        Main();
        settle();
    }
    /// Opens the report from the menu, and leaves it by its Exit button after `work`.
    void inReport(ReportKind kind, const std::function<void()>& work) {
        whenShown("frmRpt", [&] {
            work();
            press("Alt+E");
        });
        menu(memberName("mnuReport", static_cast<int>(kind) - 1));
    }
    void openPrintConditions(std::string dialogKeys = "Enter") {
        whenShown("frmPrinter", [dialogKeys] { press(dialogKeys); });
        press("Alt+P");
    }
    void printToFile() {
        openPrintConditions("Alt+L Enter");
        press("Alt+O");
    }
    static std::vector<std::string> usable(const std::vector<std::string>& names) {
        std::vector<std::string> found;
        std::ranges::copy_if(names, std::back_inserter(found), [](const auto& name) { return control(name).usable(); });
        return found;
    }
};

TEST_F(ReportWindowTest, EachKindOffersItsConditionsAndFillsItsListAndItsFile) {
    const struct {
        ReportKind kind;
        std::vector<std::string> conditions;
        const char* list;
        std::size_t lines;
        const char* file;
    } cases[] = {
        {ReportKind::KSLog, {"optVeh[0]", "optPrtBy[1]", "txtKSMgr"}, "lstKSLog", 3, "KSLogRpt.DOC"},
        {ReportKind::Summary, {"optPrtBy[1]"}, "lstSum", 22, "SumRpt.DOC"},
        {ReportKind::GrossSales, {"optVeh[0]", "optPrtBy[1]"}, "lstGSR", 1, "GSRpt.DOC"},
        {ReportKind::Commissions, {"optPrtBy[2]"}, "lstComm", 1, "CommRpt.DOC"},
        {ReportKind::Names, {"optVeh[0]", "optPrtBy[1]", "optPrtFmt[1]"}, "lstAny", 2, "NameRpt.DOC"},
        {ReportKind::Anniversaries, {"optVeh[0]", "optPrtBy[1]", "chkAnnvYr"}, "lstAny", 3, "AnnvRpt.DOC"},
        {ReportKind::Birthdays, {"optVeh[0]", "optPrtBy[1]"}, "lstAny", 3, "BirthRpt.DOC"},
        {ReportKind::ServiceContracts, {"optVeh[0]", "optPrtBy[1]"}, "lstAny", 3, "SrvCRpt.DOC"},
        {ReportKind::Models, {"optVeh[0]", "optPrtBy[1]", "txtModel"}, "lstAny", 3, "ModelRpt.DOC"},
    };
    start();
    for (const auto& report : cases) {
        SCOPED_TRACE(report.file);
        replaceFile(report.file, "AN EARLIER PRINTOUT");
        inReport(report.kind, [&] {
            EXPECT_EQ(usable({"optVeh[0]", "optPrtBy[1]", "optPrtBy[2]", "txtKSMgr", "optPrtFmt[1]", "chkAnnvYr",
                              "txtModel"}),
                      report.conditions);
            EXPECT_THAT(layoutFaults(), IsEmpty());
            press("Alt+O");
            EXPECT_THAT(items(report.list), SizeIs(report.lines));
            EXPECT_THAT(layoutFaults(), IsEmpty());
            printToFile();
        });
        EXPECT_THAT(readFile(report.file), StartsWith("Mar 15, 2024   YOUR DEALERSHIP"));
    }
    EXPECT_THAT(ScratchOffice::printouts(), IsEmpty());
}

TEST_F(ReportWindowTest, ColumnHeadsAreDrawnInTheWindowsTypeOnEveryScreen) {
    for (const int pixels : screenPixelHeights) {
        endProgram();
        setScreen({16000, 9000}, pixels);
        start();
        for (const ReportKind kind : {ReportKind::KSLog, ReportKind::GrossSales, ReportKind::Commissions}) {
            inReport(kind, [&] {
                press("Alt+O");
                EXPECT_THAT(layoutFaults(), IsEmpty()) << pixels;
            });
        }
    }
}

TEST_F(ReportWindowTest, DatesAreReplacedByTypingAndCompletedOnLeaving) {
    start();
    inReport(ReportKind::GrossSales, [this] {
        type("x3/2/2024");
        press("Tab Backspace Tab");
        EXPECT_EQ(text("txtBDT") + " " + text("txtEDT"), "03/02/2024 03/15/2024");
        press("Shift+Tab Shift+Tab Enter Tab");
        EXPECT_EQ(text("txtBDT"), "03/02/2024");

        expectMessage("ERROR - INVALID DATE");
        fill("txtBDT", "13/45");
        EXPECT_EQ(text("txtBDT"), "");

        type("3/1");
        press("Alt+O");
        EXPECT_EQ(text("lblGSDT[1]"), "03/01/2024");
        EXPECT_EQ(text("lblGSRTtl"), "    10.00      0.00     10.00");
    });
    inReport(ReportKind::Birthdays, [] {
        fill("txtBDT", "3/1");
        EXPECT_EQ(text("txtBDT"), "3/1");
    });
}

TEST_F(ReportWindowTest, ThePanelsNameTheConditions) {
    start();
    inReport(ReportKind::KSLog, [] {
        click("optVeh[1]");
        fill("txtKSMgr", "AB");
        press("Alt+O");
        EXPECT_EQ(text("lblFLg[3]") + " " + text("lblKSMgr"), "Used AB");
    });
    inReport(ReportKind::Commissions, [] {
        click("optPrtBy[2]");
        press("Alt+O");
        EXPECT_EQ(text("lblComm[4]"), "ASM");
        EXPECT_THAT(items("lstComm"), ElementsAre(StartsWith("BAKER")));
    });
}

TEST_F(ReportWindowTest, PaperIsAskedForSheetBySheetOrOnceWhenContinuous) {
    start(44);
    inReport(ReportKind::GrossSales, [this] {
        press("Alt+O");
        openPrintConditions("Esc");
        EXPECT_FALSE(control("chkCont").usable());

        openPrintConditions();
        EXPECT_EQ(focused(), "chkCont");
        EXPECT_THAT(usable({"lstGSR", "chkOkiComp", "cboSM", "cmdPrtLbls"}), IsEmpty());
        expectQuestion(firstSheet, Answer::Cancel);
        press("Alt+O");
        EXPECT_EQ(focused(), "cmdExit[3]");

        for (const Answer atPageEnd : {Answer::Cancel, Answer::Ok}) {
            openPrintConditions();
            expectMessage(firstSheet);
            expectQuestion(freshSheet, atPageEnd);
            press("Alt+O");
        }
        openPrintConditions();
        expectMessage(firstSheet);
        press("Space Alt+O");
    });
    const auto whole = EndsWith("Total    440.00      0.00    440.00\r\n");
    EXPECT_THAT(ScratchOffice::printouts(), ElementsAre(Not(HasSubstr("Page: 2")), AllOf(whole, Not(HasSubstr("\f"))),
                                                        AllOf(whole, HasSubstr("10.00\r\n\f\r\nMar 15"))));
}

TEST_F(ReportWindowTest, OneSalespersonCanBePrinted) {
    logDeals({{"Salesman", "JONES"}});
    start();
    inReport(ReportKind::Summary, [this] {
        click("optPrtBy[1]");
        press("Alt+O");
        openPrintConditions("Alt+L Enter");
        EXPECT_THAT(items("cboSM"), ElementsAre("ALL", "JONES", "SMITH"));
        pick("cboSM", "SMITH");
        press("Alt+O");
        EXPECT_THAT(readFile("SumRpt.DOC"), AllOf(HasSubstr("(SMITH)"), Not(HasSubstr("JONES"))));

        printToFile();
        EXPECT_THAT(readFile("SumRpt.DOC"), AllOf(HasSubstr("(SMITH)"), HasSubstr("(JONES)")));
    });
}

TEST_F(ReportWindowTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    start();
    replaceFile("GSRpt.DOC", "AN EARLIER PRINTOUT");
    inReport(ReportKind::GrossSales, [this] {
        press("Alt+O");
        const FullDisk fullDisk;
        expectMessage(HasSubstr("GSRpt.DOC"), "REPORT - PRINT GSR");
        printToFile();
    });
    EXPECT_EQ(readFile("GSRpt.DOC"), "AN EARLIER PRINTOUT");
}

TEST_F(ReportWindowTest, ALogThatCannotBeReadOffersRetryAndLeavesNothingToPrint) {
    start();
    openLog().removeAll();
    inReport(ReportKind::Summary, [this] {
        expectQuestion(HasSubstr("No current record"), Answer::Retry);
        expectQuestion(HasSubstr("No current record"), Answer::Cancel);
        press("Alt+O");
        EXPECT_THAT(items("lstSum"), IsEmpty());
        printToFile();
    });
    EXPECT_FALSE(ExistFile("SumRpt.DOC"));
}

TEST_F(ReportWindowTest, ABuildThatIsGivenUpListsWhatItHadReadWithoutTotals) {
    start(2);
    logDeals({{"DateSold", "03/02/2024"}, {"Pack", "1E30"}});
    inReport(ReportKind::GrossSales, [this] {
        expectQuestion(HasSubstr("Overflow"), Answer::Cancel);
        press("Alt+O");
        EXPECT_THAT(items("lstGSR"), ElementsAre(HasSubstr("101"), HasSubstr("102")));
        EXPECT_EQ(text("lblGSRTtl"), "000000.00 000000.00 000000.00");
    });
}

TEST_F(ReportWindowTest, LabelsGoToTheParallelPortAndTestLabelsToTheChosenPrinter) {
    start();
    setenv("LPT1", (office.root() + "/ORV/PORT").c_str(), 1);
    inReport(ReportKind::Names, [this] {
        click("optPrtBy[1]");
        click("optPrtFmt[1]");
        EXPECT_TRUE(checked("optPrtBy[0]") && checked("chkCont") && !control("optPrtBy[1]").enabled());
        press("Alt+O");
        openPrintConditions("Alt+L Enter");
        expectMessage(labelsReady);
        expectMessage(labelsReady);
        press("Alt+P Alt+O");
    });
    unsetenv("LPT1");
    EXPECT_THAT(readFile("PORT"), StartsWith("  ABLE\r\n"));
    const std::string label = "    XXXXXXXX\r\n    XXXXXXXX\r\n    XXXXXXXX\r\n    XXXXXXXX\r\n\r\n\r\n";
    EXPECT_THAT(ScratchOffice::printouts(), ElementsAre(label + label + label));
}

TEST_F(ReportWindowTest, ALetterIsMergedEditedAndPrinted) {
    start();
    menu("mnuLetter[1]");
    press("Alt+O Alt+O Alt+P");
    EXPECT_EQ(text("lblLTR[0]"), "Salesman Thank You Letter for:");
    EXPECT_EQ(text("txtLTR"), "");
    EXPECT_THAT(layoutFaults(), IsEmpty());

    expectMessage(HasSubstr("Letter2.TXT"), "REPORT - LTR OK CMD");
    press("Down Alt+O");
    EXPECT_THAT(text("txtLTR"), AllOf(HasSubstr("Able"), EndsWith("YOUR DEALERSHIP")));

    replaceFile("Letter2.TXT", "Thanks from*D\r\n");
    press("Alt+O Tab Tab");
    type("P.S.");
    expectMessage("INSERT BLACK SHEET OF PAPER IN PRINTER");
    press("Alt+P");
    EXPECT_THAT(ScratchOffice::printouts(),
                ElementsAre(AllOf(StartsWith("P.S.\r\n"), HasSubstr("Thanks from YOUR DEALERSHIP"),
                                  EndsWith("DEALERSHIP\r\n"))));
}

TEST_F(ReportWindowTest, AnotherReportTakesThePlaceOfTheLetters) {
    start();
    const auto backToTheLog = [] { control<Window>("frmOrv").show(); };
    menu("mnuLetter[0]");
    press("Alt+O");
    backToTheLog();
    menu("mnuLetter[2]");
    EXPECT_EQ(focused(), "txtBDT");
    EXPECT_EQ(text("lblLTR[0]"), "Service Follow-up Letter for:");

    backToTheLog();
    inReport(ReportKind::Models, [] { EXPECT_EQ(frontWindow()->text(), "REPORT - MODEL"); });
    EXPECT_THAT(loadedWindows(), SizeIs(1));
}

}  // namespace
}  // namespace office::orvlog
