#include "platform/files/file_system.h"
#include "platform/runtime/text.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/records/settings.h"
#include "veq/reports/sort_code.h"

namespace office::veq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char paperPrompt[] = "INSERT BLANK SHEET OF PAPER";

class StockReportWindow : public InventoryWindowTest {
protected:
    StockReportWindow() {
        saveSettings({.DlrName = "Example Motors"});
        stock("A1", {{"Status", "N"}, {"Make", "Zed"}, {"Price", "100.00"}});
        stock("B2", {{"Make", "Zed"}, {"Price", "200.00"}});
        stock("C3", {{"Make", "Able"}, {"Price", "300.00"}});
        start();
    }

    void print(const char* dialogKey = "Enter") {
        whenShown("frmPrinter", [dialogKey] { press(dialogKey); });
        press("Alt+P");
    }

    static void showLastVehicle() {
        click("txtVeq[2]");
        press("Ctrl+End");
    }

    static bool recordsLocked() { return control<TextBox>("txtVeq[2]").locked(); }
};

TEST_F(StockReportWindow, SavesAndLocksTheRecordThenPrintsPageByPageAndCloses) {
    showLastVehicle();
    fill("txtVeq[12]", "350");
    press("Ctrl+L");
    EXPECT_TRUE(recordsLocked());
    print("Esc");
    EXPECT_EQ(front(), "frmStkList");

    for (int page = 1; page <= 2; ++page) expectQuestion(paperPrompt, Answer::Ok, "Veq");
    print();
    EXPECT_THAT(office.printouts(),
                ElementsAre(AllOf(StartsWith("    NEW INVENTORY REPORT FOR Example Motors 03/15/2024\r\n"),
                                  EndsWith("Total:       $550.00\r\n\f\r\n"))));
    EXPECT_EQ(front(), "frmRec");
    EXPECT_FALSE(recordsLocked());
    EXPECT_EQ(text("txtVeq[0]"), "A1");
}

TEST_F(StockReportWindow, DoesNotOpenOverARecordThatCannotBeSaved) {
    fill("txtVeq[0]", "B2");
    expectMessage(HasSubstr("the Stock # \"B2\""), "STOCK LIST MNU");
    press("Ctrl+L");
    EXPECT_EQ(front(), "frmRec");
    EXPECT_FALSE(recordsLocked());
}

TEST_F(StockReportWindow, TheControlsFollowEachOther) {
    press("Ctrl+L");
    const std::pair<const char*, const char*> clicks[] = {{"chkRptNew", "--UO"},
                                                          {"chkRptNew", "ANUO"},
                                                          {"chkRptAll", "----"},
                                                          {"chkRptUsed", "--U-"},
                                                          {"chkRptAll", "ANUO"}};
    for (const auto& [box, expected] : clicks) {
        click(box);
        std::string marks;
        for (const std::string name : {"All", "New", "Used", "Other"})
            marks += checked("chkRpt" + name) ? name[0] : '-';
        EXPECT_EQ(marks, expected) << box;
    }

    EXPECT_FALSE(control("fraOLOpts").visible());
    for (const char* name : {"chk1Line", "optOLChg[8]", "OptSort[1]", "optReport[1]"}) click(name);
    EXPECT_FALSE(control("chkInvoice").enabled());
    EXPECT_TRUE(control("chkOneRec").visible());
    EXPECT_THAT(layoutFaults(), IsEmpty());
    click("optReport[2]");
    EXPECT_FALSE(control("chkOneRec").visible());

    for (const char* name : {"optReport[0]", "chkInvoice", "OptSort[0]", "chkRptNew", "chkPaper"}) click(name);
    EXPECT_FALSE(control("txtSort").visible());
    print();
    EXPECT_THAT(office.printouts(), ElementsAre(AllOf(StartsWith("    USED"), HasSubstr("DATE-IN   INVOICE"))));
}

TEST_F(StockReportWindow, FitsEveryScreenInTheRecordWindowsType) {
    for (const int pixels : screenPixelHeights) {
        endProgram();
        setScreen({16000, 9000}, pixels);
        start();
        press("Ctrl+L");
        for (const char* name : {"chk1Line", "optReport[1]", "OptSort[1]"}) click(name);
        EXPECT_THAT(layoutFaults(), IsEmpty()) << pixels;
        press("Esc");
    }
}

TEST_F(StockReportWindow, ASortCodeIsSavedUncheckedAndCheckedOnPrinting) {
    press("Ctrl+L");
    click("OptSort[1]");
    type("make, price ");
    press("Alt+S");
    EXPECT_EQ(readFile(sortCodeFile), "make, price \r\n");
    press("Esc Ctrl+L");
    click("OptSort[1]");
    EXPECT_EQ(text("txtSort"), "make, price");

    click("chkPaper");
    expectMessage("MISSING SORT CODE OR BAD FIELD IN CODE");
    print();
    EXPECT_EQ(focused(), "txtSort");
    press("Alt+C");
    type("make");
    print();
    EXPECT_THAT(office.printouts(), ElementsAre(testing::ContainsRegex("A1.*\f.*C3.*B2")));
}

TEST_F(StockReportWindow, ASortFileThatCannotBeWrittenOrReadIsReported) {
    replaceFile(sortCodeFile, "");
    press("Ctrl+L");
    expectMessage(HasSubstr("VEQSORT.DAT"), "S.L - SORT OPT");
    click("OptSort[1]");
    EXPECT_EQ(focused(), "txtSort");

    const FullDisk fullDisk;
    expectQuestion(HasSubstr("VEQSORT.DAT"), Answer::Cancel);
    press("Alt+S");
}

TEST_F(StockReportWindow, CancellingForPaperKeepsThePagesAlreadyPrinted) {
    press("Ctrl+L");
    click("optReport[1]");
    expectQuestion(std::string("PRINTING NEW REPORT\r\r") + paperPrompt, Answer::Ok);
    expectQuestion(std::string("PRINTING USED REPORT\r\r") + paperPrompt, Answer::Cancel);
    print();
    EXPECT_THAT(office.printouts(), ElementsAre(AllOf(HasSubstr("A1"), Not(HasSubstr("USED")))));
    EXPECT_EQ(front(), "frmRec");
}

TEST_F(StockReportWindow, TheCurrentRecordAndTheWaterfallNeedNoSortCode) {
    showLastVehicle();
    press("Ctrl+L");
    for (const char* name : {"OptSort[1]", "chkPaper", "optReport[1]", "chkOneRec"}) click(name);
    print();
    press("Ctrl+L");
    for (const char* name : {"OptSort[1]", "chkPaper", "optReport[2]"}) click(name);
    print();
    EXPECT_THAT(office.printouts(),
                ElementsAre(AllOf(HasSubstr("C3"), Not(HasSubstr("B2"))), StartsWith("    WATERFALL REPORT FOR")));

    openInventory().removeAll();
    press("Ctrl+L Esc");
    expectQuestion(HasSubstr("LOSE THIS RECORD"), Answer::Yes);
    click("cboStatus");
    click("cmdCancel");
    press("Ctrl+L");
    for (const char* name : {"optReport[1]", "chkOneRec"}) click(name);
    expectMessage("NO RECORD SELECTED");
    print();
    EXPECT_EQ(front(), "frmRec");
}

TEST_F(StockReportWindow, NoSectionCheckedIsSaidBeforeThePrinterDialog) {
    showLastVehicle();
    press("Ctrl+L");
    click("chkRptAll");
    for (const char* report : {"optReport[0]", "optReport[1]", "optReport[2]"}) {
        click(report);
        expectMessage(
            "NOTHING TO PRINT: NO SECTION IS CHECKED\rUNDER REPORT FOR. CHECK ALL, NEW,\rUSED OR OTHER, AND "
            "PRINT AGAIN.");
        press("Alt+P");
        EXPECT_EQ(front(), "frmStkList");
    }
    // A single record's report goes by no section.
    for (const char* name : {"optReport[1]", "chkOneRec"}) click(name);
    expectQuestion(HasSubstr(paperPrompt), Answer::Ok, "Veq");
    print();
    EXPECT_THAT(office.printouts(), ElementsAre(HasSubstr("C3")));
}

TEST_F(StockReportWindow, AFailureOffersRetryAndCancelKeepsTheWindow) {
    press("Ctrl+L");
    click("chkPaper");
    {
        const FullDisk fullDisk;
        expectQuestion(EndsWith(".TXT"), Answer::Retry);
        expectQuestion(EndsWith(".TXT"), Answer::Cancel);
        print();
    }
    click("optReport[1]");
    renameFile(DbPath, "AWAY.MDB");
    expectQuestion(EndsWith("VEQDATA.mdb:53"), Answer::Cancel);
    print();
    EXPECT_EQ(boxes().back().buttons, Buttons::RetryCancel);
    EXPECT_EQ(front(), "frmStkList");
    EXPECT_THAT(office.printouts(), IsEmpty());
}

}  // namespace
}  // namespace office::veq
