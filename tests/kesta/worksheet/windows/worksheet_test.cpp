#include "kesta/storage/deal_name.h"
#include "kesta/storage/pending_index.h"
#include "platform/files/file_system.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using WorksheetTest = DeskTest;

TEST_F(WorksheetTest, ANewOfficeOpensOnABlankRetailDeal) {
    start();
    EXPECT_EQ(text("frmKesta"), "KESTA - SAMPLE MOTORS 503-555-0100               VER8.06");
    EXPECT_EQ(worksheet().height(), 8569);
    EXPECT_EQ(focused(), "cboSalesPers");
    EXPECT_EQ(text(dealBox(retail_box::DealDate)), "03/15/2024");
    for (const char* name : {"mnuPostDeal", "mnuPKExpt", "cmdPOInfo", "txtDeal[11]", "txtCust[6]", "txtCarIns[6]"})
        EXPECT_FALSE(control(name).visible()) << name;
}

TEST_F(WorksheetTest, EachHelpItemShowsItsOwnTopic) {
    start();
    const char* const beginnings[] = {"Kesta", "Screen Action", "Storing", "Calculation", "Balloon", "Lease"};
    for (int item = 0; const char* beginning : beginnings) {
        if (item == leaseHelpItem) menu("mnuBuyLease");
        whenShown("frmHelp", [&] {
            EXPECT_THAT(left(text("RichTextBox1"), 30), HasSubstr(beginning));
            press("Esc");
        });
        menu("mnuHelpItem[" + std::to_string(item++) + "]");
    }
}

TEST_F(WorksheetTest, EveryScreenIsTidyWithEveryOptionOnAndOnEveryShapeOfMonitor) {
    configure([](Settings& settings) {
        settings.OptLuxTax = settings.OptPropIns = settings.OptRV = settings.OptVehSale2 = true;
    });
    struct Monitor {
        Screen shape;
        int pixelsHigh = 1080;
    };
    std::vector<Monitor> monitors = {{{11250, 9000}}, {{21000, 9000}}, {{9600, 7200}}};
    for (const int pixels : screenPixelHeights) monitors.push_back({{16000, 9000}, pixels});
    for (const auto& [shape, pixelsHigh] : monitors) {
        setScreen(shape, pixelsHigh);
        restart();
        press("Alt+P");
        for (const char* key : {"Tab", "Alt+L", "Alt+E", "Alt+C", "Alt+V", "Alt+S", "Alt+I"}) {
            press(key);
            EXPECT_THAT(layoutFaults(), IsEmpty()) << shape.width << " by " << pixelsHigh << " after " << key;
        }
    }
}

TEST_F(WorksheetTest, TheSettingsDefaultsSurviveTheFirstRecalculation) {
    configure([](Settings& settings) {
        settings.DefTaxRate = 5_money;
        settings.DefAdmin = 35_money;
        settings.DefRegTitle = 44_money;
        settings.DefSrvCnt = 900_money;
        settings.DefGAP = 395_money;
        settings.DefAdd[2] = {"FLOOR MATS", "100"};
    });
    start();
    enterLoan();
    EXPECT_EQ(text("lblExtrasAmt"), "495.00");
    EXPECT_EQ(text(dealBox(retail_box::SalesTax)), "1005.00");
    EXPECT_EQ(text("lblAmtFin"), "22479.00");
}

TEST_F(WorksheetTest, WithoutSettingsOrListsOnlyTheServiceContractsAreMissed) {
    for (const std::string& file : listFiles(".")) deleteFile(file);
    expectMessage(HasSubstr("SRVSC.TXT"), "UPDATE SRV CNT");
    start();
    enterLoan();
    EXPECT_EQ(text("lblMPAmt"), "386.65");
    EXPECT_EQ(text("cboSrvName"), "SRV CNT NAME");
    for (const char* name : {"mnuBuyLease", "fraBln", "txtDeal[5]"}) EXPECT_FALSE(control(name).visible()) << name;
}

TEST_F(WorksheetTest, AListShorterThanItsCountIsReportedOnceAndKeepsWhatItHas) {
    replaceFile("SALESMAN.TXT", " 4 \r\nALEX\r\n\"SAMPLE, JR\"\r\n");
    expectMessage(_, "UPDATE SM");
    start();
    EXPECT_THAT(items("cboLseSalesP"), ElementsAre("ALEX", "SAMPLE, JR"));
}

TEST_F(WorksheetTest, ACompanyLineWithAValueMissingEndsTheCompaniesOffered) {
    const auto line = [](const std::string& menuName, int values) {
        std::string text = '"' + menuName + '"';
        for (int value = 1; value < values; ++value) text += ",\"" + menuName + " " + std::to_string(value) + '"';
        return text + "\r\n";
    };
    replaceFile("FINCO.TXT", "3\r\n" + line("FIRST BANK", 30) + line("SHORT BANK", 29) + line("THIRD BANK", 30));
    replaceFile("LFINCO.TXT", "2\r\n" + line("LONG LEASING", 31) + line("NEXT LEASING", 30));
    for (const char* file : {"Line 3 of FINCO.TXT", "Line 2 of LFINCO.TXT"}) {
        expectMessage(
            AllOf(HasSubstr(std::string(file) + " does not hold the 30 values of a company."), HasSubstr("left out")),
            "UPDATE LIEN");
    }
    start();
    EXPECT_THAT(items("lstFinCo"), ElementsAre("FIRST BANK"));
    EXPECT_THAT(items("lstLseFinCo"), IsEmpty());
    // The search for the default lessor meets the same line, which has been told of.
    press("Alt+L");
    EXPECT_TRUE(control("txtLseFinCo").visible());
}

TEST_F(WorksheetTest, SideTabsTakeTheFocusAndTheDealIsPricedOnTheWayBack) {
    start();
    enterLoan();
    const std::pair<const char*, const char*> firstFields[] = {{"Alt+E", "txtGAPIns"},
                                                               {"Alt+C", "txtCust[0]"},
                                                               {"Alt+V", "cboStatus"},
                                                               {"Alt+S", "txtTrade[0]"},
                                                               {"Alt+I", "txtCarIns[0]"}};
    for (const auto& [key, field] : firstFields) {
        press(key);
        EXPECT_EQ(focused(), field);
    }
    EXPECT_FALSE(control("mnuSave").enabled());
    EXPECT_TRUE(control("mnuExit").enabled());

    deal.Extras[1].Amt = "250";
    deal.By.LName = "SAMPLE";
    press("Alt+D");
    EXPECT_EQ(focused(), "cboSalesPers");
    EXPECT_EQ(text("lblAmtFin"), "20250.00");
    EXPECT_EQ(text("lblLastName"), "SAMPLE");
    EXPECT_TRUE(control("mnuSave").enabled());
}

TEST_F(WorksheetTest, TheDeskStaysOpenWhenTheProgramThatShouldFollowCannotStart) {
    start();
    expectMessage(HasSubstr("KESTA"), "MENU - NEW DEAL");
    press("Ctrl+N");
    expectMessage(HasSubstr("Dornel"), "SPECIAL KEYS");
    press("Ctrl+F1");
    EXPECT_EQ(front(), "frmKesta");
}

TEST_F(WorksheetTest, NewDealTakesOverFromTheDesk) {
    ScratchOffice::addRecordingProgram("Kesta");
    start();
    press("Ctrl+N");
    EXPECT_EQ(front(), "");
    EXPECT_THAT(ScratchOffice::recordedArguments("Kesta"), IsEmpty());
}

TEST_F(WorksheetTest, TheListEditorTakesOverTheDealAsItStands) {
    ScratchOffice::addRecordingProgram("Dornel");
    BuildFile(pendingIndexPath());
    start();
    enterLoan();
    press("Alt+C");
    fill("txtCust[0]", "SAMPLE");
    press("Alt+V");
    fill("txtSale[0]", "4512");
    // The second vehicle's empty stock box does not make it a deal without a number.
    worksheet().sale.showVehicle(2);
    {
        const FullDisk disk;
        expectMessage(HasSubstr("4512.W"), "S/R - STORE CMD");
        press("Ctrl+F1");
    }
    // The desk closes only with the editor started.
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_THAT(listFiles(dealFolder, "*.W"), IsEmpty());

    press("Ctrl+F1");
    EXPECT_EQ(front(), "");
    EXPECT_THAT(ScratchOffice::recordedArguments("Dornel"), ElementsAre("..\\DEALS\\4512.W/SAMPLE MOTORS"));

    // Closing, the editor starts the desk again on that file.
    restart("..\\DEALS\\4512.W|");
    EXPECT_EQ(text("lblLastName"), "SAMPLE");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
}

TEST_F(WorksheetTest, NoDialogOutlivesTheDesk) {
    ScratchOffice::addRecordingProgram("Dornel");
    start();
    whenShown("frmRecap", [] { press("Ctrl+F1"); });
    press("Alt+=");
    EXPECT_EQ(front(), "");

    restart();
    press("Alt+E");
    whenShown("frmVerb", [] { press("Ctrl+F1"); });
    click("cmdSVEdit[0]");
    EXPECT_EQ(front(), "");
}

TEST_F(WorksheetTest, CommandsRefuseWithoutTheirFiles) {
    start();
    const std::pair<const char*, const char*> refusals[] = {
        {"F9", "NO INVENTORY FILE FOUND"},
        {"Ctrl+P", "NO INVENTORY FILE FOUND"},
        {"Ctrl+E", "NO ORV FILE FOUND"},
        {"Ctrl+F", "CAN'T RUN FORMS MENU, NO DEAL LOADED OR MISSING STOCK #"},
    };
    for (const auto& [key, refusal] : refusals) {
        expectMessage(refusal);
        press(key);
    }
}

TEST_F(WorksheetTest, PrintingADealThatHasAnErrorIsAskedAboutAndNoted) {
    const std::string question =
        "THIS DEAL HAS AN ERROR (6)\r\nAND MAY HAVE INCORRECT NUMBERS.\r\nDO YOU STILL WANT TO PRINT.";
    start();
    control(dealBox(retail_box::LifeTerm)).setText("99999");

    expectMessage(_, "CALC FIELD");
    expectQuestion(question, Answer::No);
    press("Ctrl+F");
    EXPECT_EQ(deal.FormsNote, "");

    expectMessage(_, "CALC FIELD");
    expectQuestion(question, Answer::Yes);
    expectMessage(HasSubstr("MISSING STOCK #"));
    press("Ctrl+F");
    EXPECT_EQ(deal.FormsNote, question + " ?  YES");
}

}  // namespace
}  // namespace office::kesta
