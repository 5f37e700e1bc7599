#include "kesta/misc/configuration.h"

#include "platform/files/file_system.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using testing::_;
using testing::HasSubstr;
using testing::IsEmpty;

class ConfigurationTest : public DeskTest {
protected:
    void inPanel(std::function<void()> work) {
        whenShown("frmMisc", std::move(work));
        press("Ctrl+Alt+=");
    }

    void save(const std::function<void()>& changes = [] {}) {
        inPanel([&] {
            changes();
            press("Alt+O");
        });
    }

    static Settings onFile() {
        SkippedSteps skipped;
        return loadSettings(skipped);
    }

    Settings& settings = KSFlags.settings;
};

TEST_F(ConfigurationTest, EveryKindOfSettingSurvivesARestart) {
    start();
    save([] {
        for (const char* box : {"chkPropIns", "chkLuxTax", "chkPKExpt", "chkAH[3]", "chkMAdr", "optPrinter[0]"})
            click(box);
        EXPECT_THAT(layoutFaults(), IsEmpty());
        fill("txtPropIns", "\"GOLD\", PLUS");
        fill("txtLuxTax", "500/7.5");
        fill("txtTerm", "");
        fill("txtLseTerm", "2.5");
        fill("txtTaxRate", "6.25");
        pick("cboAddNbr[1]", "16");
        fill("txtAdd[1]", "ETCHING");
        fill("txtAddAmt[1]", "99");
        fill("txtRcpN1[2]", "5");
        fill("txtRcpN2[2]", "9");
        fill("txtRcpTitle[2]", "TRIM");
        fill("txtCost[2]", "12.5");
    });
    EXPECT_TRUE(control("mnuPKExpt").visible());
    EXPECT_EQ(deal.Recap.CostLines[3].Title, "TRIM");
    const std::string saved = readFile(settingsFile);
    save([] { EXPECT_EQ(text("txtLuxTax"), "500/7.5"); });
    EXPECT_EQ(readFile(settingsFile), saved);

    restart();
    EXPECT_TRUE(settings.OptPKExpt && settings.OptAH7R && settings.OptMailAdr);
    EXPECT_EQ(text("txtPIDesc"), "'GOLD', PLUS");
    EXPECT_EQ(settings.LuxTaxRate, 7.5);
    EXPECT_EQ(settings.DefTerm, 1);
    EXPECT_EQ(settings.DefLseTerm, 2);
    EXPECT_EQ(settings.DefTaxRate, 6.25_money);
    EXPECT_EQ(settings.PrtType, 0);
    EXPECT_EQ(settings.DefLseAdd[16], (DefaultAddOn{"ETCHING", "99", true}));
    EXPECT_EQ(settings.RcpLines[3], (CostLineSetting{"0509", "TRIM", 12.5_money}));
}

TEST_F(ConfigurationTest, EnterLeavesACostLineRowAsItIs) {
    start();
    save([] {
        fill("txtRcpN1[2]", "5");
        press("Shift+Tab Home Enter");
        EXPECT_EQ(text("txtRcpN1[2]"), "5");
        press("Tab");
        fill("txtRcpN2[2]", "9");
        press("Shift+Tab Home Backspace");
        EXPECT_EQ(text("txtRcpN2[2]"), "");
        type("8");
    });
    EXPECT_EQ(settings.RcpLines[3].Range, "0508");
}

TEST_F(ConfigurationTest, ATypedRowNumberShowsThatRowBeforeItIsEdited) {
    configure([](Settings& file) {
        file.DefAdd[1] = {"ETCHING", "99"};
        file.DefAdd[12] = {"FLOOR MATS", "150"};
    });
    start();
    save([] {
        fill("cboAddNbr[0]", "12");
        press("Tab Tab");
        EXPECT_EQ(text("txtAdd[0]"), "FLOOR MATS");
    });
    EXPECT_EQ(settings.DefAdd[1], (DefaultAddOn{"ETCHING", "99", true}));
    EXPECT_EQ(settings.DefAdd[12], (DefaultAddOn{"FLOOR MATS", "150", true}));
}

TEST_F(ConfigurationTest, AFigureThatItHasHiddenDoesNotPassToTheNextDeal) {
    start();
    enterLoan();
    const Deal withoutRebate = deal;
    fill(dealBox(retail_box::Rebate), "500");
    save([] { click("chkRebate"); });

    deal = withoutRebate;
    worksheet().showDeal(worksheet().checks());
    worksheet().recalculate();
    EXPECT_EQ(text("lblAmtFin"), "20000.00");
}

TEST_F(ConfigurationTest, AFigureLeavesThePriceWithTheOptionThatShowsIt) {
    configure([](Settings& file) { file.OptLuxTax = file.OptPropIns = file.OptGAP = true; });
    const struct {
        const char* option;
        std::string box;
        const char* tab;
    } figures[] = {
        {"chkRebate", dealBox(retail_box::Rebate), "Alt+D"},
        {"chkLuxTax", dealBox(retail_box::LuxTax), "Alt+D"},
        {"chkPropIns", dealBox(retail_box::OthInsPrem), "Alt+D"},
        {"chkAdmin", dealBox(retail_box::AdminFee), "Alt+D"},
        {"chkGAP", "txtGAPIns", "Alt+E"},
    };
    for (const auto& [option, box, tab] : figures) {
        restart();
        enterLoan();
        press(tab);
        fill(box, "500");
        press("Alt+D");
        EXPECT_NE(text("lblAmtFin"), "20000.00") << option;
        // Closed without OK: the change is in force all the same.
        inPanel([option] {
            click(option);
            closeWindow();
        });
        EXPECT_EQ(Val(text(box)), 0) << option;
        EXPECT_EQ(text("lblAmtFin"), "20000.00") << option;
        EXPECT_EQ(text("lblMPAmt"), "386.65") << option;
    }

    restart();
    enterLease();
    const std::string dueWithoutTax = text("lblLseCODel");
    fill(leaseBox(lease_box::LuxTax), "1000");
    EXPECT_NE(text("lblLseCODel"), dueWithoutTax);
    save([] { click("chkLuxTax"); });
    EXPECT_EQ(deal.LseLuxTax, 0_money);
    EXPECT_EQ(text("lblLseCODel"), dueWithoutTax);
}

TEST_F(ConfigurationTest, LookingAtThePanelChangesNothing) {
    configure([](Settings& file) {
        file.OptLuxTax = file.OptPropIns = true;
        file.DefGAP = 395_money;
        file.DefAdd[1] = {"ETCHING", "99"};
        file.RcpLines[1].Range = "G G ";
    });
    start();
    enterLoan();
    deal.GAPAmt = 500_money;
    deal.LseLuxFin = true;
    deal.Recap.CostLines[1].Title = "OWN";
    worksheet().recalculate();
    const DeskState before = KSFlags;
    inPanel([] {
        EXPECT_TRUE(checked("chkAdd[0]"));
        EXPECT_FALSE(control("chkRV[1]").visible());
        while (focused() != "txtRcpN1[2]") press("Tab");
        closeWindow();
    });
    EXPECT_TRUE(deal == before.deal);
    EXPECT_EQ(settings.RcpLines[1], before.settings.RcpLines[1]);
    EXPECT_EQ(settings.DefAdd, before.settings.DefAdd);
}

TEST_F(ConfigurationTest, OnlyADealWithoutAStockNumberTakesTheNewDefaults) {
    start();
    enterLoan();
    save([] {
        fill("txtAdmin", "50");
        fill("txtGAP", "400");
        fill("txtRegTitle", "44");
        fill("txtSrvCnt", "900");
        fill("txtTaxRate", "5");
        fill("txtPack", "250");
        fill("txtAdd[0]", "ETCHING");
        fill("txtAddAmt[0]", "100");
    });
    EXPECT_EQ(text("lblAmtFin"), "22499.00");
    EXPECT_EQ(deal.LseRecap.Pack, 250_money);
    EXPECT_EQ(text(leaseBox(lease_box::TaxRate)), "5.00");

    press("Alt+V");
    fill("txtSale[0]", "A100");
    press("Alt+E");
    fill("txtAdd[0]", "0");
    press("Alt+D");
    const Deal before = deal;
    save([] { fill("txtAdmin", "75"); });
    EXPECT_EQ(settings.DefAdmin, 75_money);
    EXPECT_TRUE(deal == before);
}

TEST_F(ConfigurationTest, FeesThatAreOffAreNotFinanced) {
    configure([](Settings& file) { file.OptAdmin = false; });
    start();
    enterLoan();
    save([] {
        fill("txtGAP", "400");
        click("chkGAP");
    });
    EXPECT_EQ(settings.DefAdmin, 35_money);
    EXPECT_EQ(settings.DefGAP, 0_money);
    EXPECT_EQ(deal.LseAdminFee, 0_money);
    EXPECT_EQ(text("lblAmtFin"), "20000.00");
}

TEST_F(ConfigurationTest, OptionsActAtOnceButOnlyOkSavesThem) {
    start();
    const std::string saved = readFile(settingsFile);
    inPanel([] {
        click("chkRV[0]");
        click("chkRV[1]");
        EXPECT_THAT(layoutFaults(), IsEmpty());
        EXPECT_FALSE(control("fraLseRcp").visible());
        EXPECT_EQ(text("lblVehBody"), "LENGTH");
        click("chkMAdr");
        click("chkConsign");
        EXPECT_FALSE(checked("chkMAdr"));
        click("chkPKExpt");
        closeWindow();
    });
    EXPECT_FALSE(settings.OptLseStd || settings.OptLseFord || settings.OptLseGmac || settings.OptPKExpt);
    EXPECT_FALSE(control("mnuBuyLease").visible());
    EXPECT_EQ(text("lblCScn[26]"), "CONSIGNER");
    EXPECT_TRUE(control("txtCust[26]").visible());
    EXPECT_EQ(readFile(settingsFile), saved);

    save([] { click("chkRV[0]"); });
    EXPECT_FALSE(settings.OptRVLength);
}

// Another desk saves its configuration before this one opens the window, or while it is open, or makes the first one.
TEST_F(ConfigurationTest, OkSavesOnlyOverTheConfigurationAsTheWindowShowedIt) {
    const auto changedMeanwhile = HasSubstr("Another user has changed the configuration since this window opened");
    start();
    ASSERT_TRUE(settings.OptRebate);
    configure([](Settings& file) { file.OptRebate = false; });
    save([] { EXPECT_FALSE(checked("chkRebate")); });
    EXPECT_FALSE(onFile().OptRebate);
    EXPECT_FALSE(settings.OptRebate);

    const auto refusedOk = [&](const std::function<void()>& otherDesk) {
        inPanel([&] {
            click("chkGAP");
            otherDesk();
            const std::string others = readFile(settingsFile);
            expectMessage(changedMeanwhile, "KESTA");
            press("Alt+O");
            EXPECT_EQ(front(), "frmMisc");
            EXPECT_EQ(readFile(settingsFile), others);
            closeWindow();
        });
    };
    refusedOk([] { configure([](Settings& file) { file.DefTerm = 72; }); });
    // Opened again, the window shows the other desk's configuration, and saves over it.
    save([] {
        EXPECT_EQ(text("txtTerm"), "72");
        EXPECT_EQ(checked("chkGAP"), onFile().OptGAP);
        fill("txtPmtDays", "45");
    });
    EXPECT_EQ(onFile().DefTerm, 72);
    EXPECT_EQ(onFile().DefPmtDays, 45);

    deleteFile(settingsFile);
    refusedOk([] { saveSettings(builtInSettings()); });
    deleteFile(settingsFile);
    save([] { fill("txtPmtDays", "40"); });
    EXPECT_EQ(onFile().DefPmtDays, 40);
}

// The window shows a file with a value missing as the desk reads it, and says so; one that cannot be read stays shut.
TEST_F(ConfigurationTest, ADamagedFileIsShownAsReadAndAnUnreadableOneIsNotSavedOver) {
    start();
    replaceFile(settingsFile, replaceAll(readFile(settingsFile), "#TRUE#,#TRUE#,#FALSE#", "#TRUE#,#TRUE##FALSE#"));
    expectMessage(HasSubstr("Item 2 of line 1 of KS_SETUP.CFG does not hold its value."), "MISC - INIT LOAD");
    save([] { EXPECT_TRUE(checked("chkRebate")); });
    EXPECT_TRUE(onFile().OptAdmin);

    deleteFile(settingsFile);
    makeFolder(settingsFile);
    expectMessage(HasSubstr("KS_SETUP.CFG"), "MISC - INIT LOAD");
    press("Ctrl+Alt+=");
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_TRUE(folderExists(settingsFile));
}

TEST_F(ConfigurationTest, FailuresAreReportedAndTheRestHolds) {
    start();
    expectMessage(_, "MISC - INIT OK");
    save([] {
        fill("txtTerm", "9e9");
        fill("txtPmtDays", "45");
    });
    restart();
    EXPECT_EQ(settings.DefTerm, 60);
    EXPECT_EQ(settings.DefPmtDays, 45);

    const std::string saved = readFile(settingsFile);
    const FullDisk full;
    expectMessage(HasSubstr("KS_SETUP.CFG"), "MISC - INIT OK");
    save([] { fill("txtRegTitle", "44"); });
    EXPECT_EQ(readFile(settingsFile), saved);
    EXPECT_EQ(text("lblAmtFin"), "44.00");
}

TEST_F(ConfigurationTest, ACostLineTakesOnlyRowsThatTheRecapCanSum) {
    constexpr char refusal[] = "EXTRA NUMBER MUST BE FROM 1 TO 16, OR G FOR GAP INS.";
    start();
    save([&] {
        expectMessage(refusal);
        fill("txtRcpN2[1]", "17");
        EXPECT_EQ(focused(), "txtRcpN2[1]");
        type("12");
        press("Tab");
        EXPECT_EQ(focused(), "txtRcpTitle[1]");

        expectMessage(refusal);
        fill("txtLseRcpN2[0]", "0");
        EXPECT_EQ(focused(), "txtLseRcpN2[0]");
        // Leaving by OK is refused the same way, and the window closes with the range as it was.
        expectMessage(refusal);
    });
    EXPECT_EQ(settings.LseRcpLines[1].Range, "GG");
    restart();
    EXPECT_EQ(settings.RcpLines[2].Range, "0112");

    inPanel([&] {
        expectMessage(refusal);
        fill("txtRcpN1[2]", "17");
        expectMessage(refusal);
        closeWindow();
    });
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_THAT(settings.RcpLines[3].Range, testing::Not(HasSubstr("17")));
}

TEST(CostLineRange, ABoxTakesARowGOrNothing) {
    for (const char* taken : {"", "  ", "G", "1", "09", "16", "1.5"})
        EXPECT_EQ(rangeEndRefusal(taken), std::nullopt) << taken;
    for (const char* refused : {"17", "99", "0", "-3", ".3", "g", "X"})
        EXPECT_NE(rangeEndRefusal(refused), std::nullopt) << refused;
}

TEST(CostLineRange, EachBoxWritesItsOwnHalf) {
    const struct {
        const char* range;
        RangeEnd end;
        const char *typed, *stored;
    } cases[] = {
        {"", RangeEnd::Last, "9", "  09"},      {"0509", RangeEnd::First, "G", "G 09"},
        {"0305", RangeEnd::Last, "12", "0312"}, {"0305", RangeEnd::First, "g", "  05"},
        {"0305", RangeEnd::Last, "-3", "03  "},
    };
    for (const auto& [before, end, typed, stored] : cases) {
        std::string range = before;
        storeRangeEnd(range, end, typed);
        EXPECT_EQ(range, stored);
    }
}

}  // namespace
}  // namespace office::kesta
