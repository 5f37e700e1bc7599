#include <map>

#include "tests/kesta/storage/raw_deal_file.h"
#include "tests/kesta/storage/windows/storage_test.h"

namespace office::kesta {
namespace {

using testing::HasSubstr;

class RecallTest : public StorageTest {
protected:
    /// Every figure that the visible deal screen shows; an empty box and "0.00" say the same.
    static std::map<std::string, double> figures() {
        std::map<std::string, double> shown;
        for (const Control* control : worksheet().dealScreen().panel.children()) {
            if (control->visible() && Val(control->text()) != 0) shown[control->name()] = Val(control->text());
        }
        return shown;
    }

    static void enterTypedPremiums() {
        click("chkInputPrem");
        pick("cboLFList", "GROSS JOINT LIFE");
        fill("txtLFAmt", "400");
        fill(dealBox(retail_box::LifeTerm), "60");
        pick("cboAHList", "SINGLE A&H 14 RETRO");
        fill("txtAHAmt", "600");
        fill(dealBox(retail_box::AHTerm), "48");
    }
};

TEST_F(RecallTest, ARetailDealComesBackOverAnotherWithEveryFigure) {
    start();
    enterLoan();
    fill(dealBox(retail_box::TradeAllow), "3000");
    fill(dealBox(retail_box::CashDown), "1000");
    fill(dealBox(retail_box::Rebate), "500");
    worksheet().retail.salesTax.check.setChecked(false);
    fill(dealBox(retail_box::SalesTax), "777.77");
    pick("cboPmtType", "BI-WEEKLY INVESTMENT");
    control("txtCarIns[7]").setText("555-0100");
    save("4512");
    const auto before = figures();

    restart();
    enterLoan();
    enterTypedPremiums();
    fill(dealBox(retail_box::Payoff), "9000");
    pick("cboSrvTerms", items("cboSrvTerms").at(0));
    deal.PODlrAdd[1] = deal.By.Email = "ANOTHER DEAL'S";
    recall("4512");

    EXPECT_EQ(figures(), before);
    EXPECT_EQ(text("cboPmtType"), "BI-WEEKLY INVESTMENT");
    EXPECT_EQ(text("txtCarIns[7]"), "555-0100");
    EXPECT_FALSE(checked("chkInputPrem"));
    EXPECT_EQ(deal.AHTerm, 0);
    EXPECT_EQ(deal.SrvMiles + deal.PODlrAdd[1] + deal.By.Email, "");
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\4512.W");
    EXPECT_EQ(focused(), "cboSalesPers");
}

TEST_F(RecallTest, ALeaseComesBackOnItsOwnScreen) {
    start();
    enterLease();
    fill(leaseBox(lease_box::DealDate), "2/1/2024");
    fill(leaseBox(lease_box::CashDown), "1500");
    menu("mnuIFUPF");
    fill("cboLseSrvTerms", "36/36000");
    save("L7");
    const auto before = figures();

    for (const bool byCommandLine : {false, true}) {
        SCOPED_TRACE(byCommandLine);
        restart(byCommandLine ? "..\\DEALS\\L7.W|" : "");
        if (!byCommandLine) recall("l7");
        EXPECT_TRUE(worksheet().lease.panel.visible() && !worksheet().retail.panel.visible());
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(worksheet().lease.lblLseInitFee.text(), "   Upfront Initial Fee");
        EXPECT_EQ(deal.RunDate, "02/01/2024");
        EXPECT_EQ(deal.SrvMonths + " " + deal.SrvMiles, "36 36000");
    }
}

TEST_F(RecallTest, TypedPremiumsAreStillFinanced) {
    start();
    enterLoan();
    enterTypedPremiums();
    save("4512");

    restart("..\\DEALS\\4512.W|");
    // 21,000 at 6 % over 60 months is 405.9888 a month.
    EXPECT_EQ(text("lblMPAmt"), "405.98");
    EXPECT_TRUE(checked("chkInputPrem"));
    EXPECT_EQ(text("cboLFList") + " " + text("txtLFAmt"), "GROSS JOINT LIFE 400.00");
    EXPECT_EQ(text("cboAHList") + " " + text("txtAHAmt"), "SINGLE A&H 14 RETRO 600.00");
    EXPECT_EQ(text(dealBox(retail_box::AHTerm)), "48");
}

TEST_F(RecallTest, ABalloonDoesNotPriceTheHalfFilledScreen) {
    start();
    enterLoan();
    fill(dealBox(retail_box::Rebate), "500");
    fill(dealBox(retail_box::Term), "36");
    deal.Msrp = 20000_money;
    deal.BlnPct = 40;
    control(dealBox(retail_box::Balloon)).setText("8000.00");
    save("4512");
    const auto before = figures();

    restart();
    recall("4512");
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(deal.Balloon, 8000_money);
}

TEST_F(RecallTest, TheSideTabsComeBack) {
    const struct {
        frmKesta::Tab tab;
        const char *box, *typed;
    } entries[] = {
        {frmKesta::ExtrasPage, "txtGAPIns", "450.25"},  {frmKesta::ExtrasPage, "txtAdd[15]", "99.50"},
        {frmKesta::CustomerPage, "txtCust[0]", "DOE"},  {frmKesta::SalePage, "txtSale[2]", "FABLE"},
        {frmKesta::TradePage, "txtTrade[2]", "GOBLIN"}, {frmKesta::CarInsurancePage, "txtCarIns[9]", "P-17"},
    };
    start();
    enterLoan();
    for (const auto& [tab, box, typed] : entries) {
        clickTab("KSTab", tab);
        fill(box, typed);
    }
    clickTab("KSTab", frmKesta::ExtrasPage);
    click("chkAddTax[15]");
    clickTab("KSTab", frmKesta::DealTab);
    save("4512");

    restart("..\\DEALS\\4512.W|");
    EXPECT_EQ(text("lblExtrasAmt"), "549.75");
    EXPECT_FALSE(checked("chkAddTax[15]"));
    for (const auto& [tab, box, typed] : entries) {
        clickTab("KSTab", tab);
        EXPECT_EQ(text(box), typed);
    }
}

TEST_F(RecallTest, AnUnreadableFileOnTheCommandLineGivesABlankDeskAndNoFormsMenu) {
    expectMessage(HasSubstr("GONE.W"), "RECALL DEAL");
    start("..\\DEALS\\GONE.W");
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_EQ(text("lblStock"), "");
}

TEST_F(RecallTest, WorksOutBothRecaps) {
    start();
    enterLoan();
    enterLease();
    deal.Recap.Invoice = 18500_money;
    deal.LseRecap.Invoice = 28000_money;
    save("4512");

    restart("..\\DEALS\\4512.W|");
    EXPECT_EQ(deal.Recap.UnitPrft, 1500_money);
    EXPECT_EQ(deal.LseRecap.UnitPrft, 2000_money);
}

TEST_F(RecallTest, ACutOffFileChangesNothing) {
    start();
    enterLoan();
    save("1");
    RawDealFile file("..\\DEALS\\1.W");
    file.at(1, 3) = inQuotes("5");
    file.lines.pop_back();
    file.write("..\\DEALS\\2.W");
    const StoredDeal before = dealOnWorksheet();

    expectMessage(HasSubstr("2.W"), "RECALL DEAL");
    recall("2");
    EXPECT_EQ(dealOnWorksheet(), before);
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\1.W");
    EXPECT_EQ(KSFlags.ErrNum, 0);
}

TEST_F(RecallTest, FiguresThatTheOfficeNoLongerOffersLeaveTheDealWithANotice) {
    configure([](Settings& settings) { settings.OptRebate = settings.OptAdmin = true; });
    start();
    enterLoan();
    fill(dealBox(retail_box::Rebate), "1000");
    fill(dealBox(retail_box::AdminFee), "150");
    save("4512");

    configure([](Settings& settings) { settings.OptRebate = settings.OptAdmin = false; });
    restart();
    expectMessage(
        "FIGURES NOT OFFERED IN THE CONFIGURATION\rWERE TAKEN OUT OF THIS DEAL:\r\rADMIN FEE: 150.00\rREBATE: 1000.00",
        "KESTA");
    recall("4512");
    EXPECT_EQ(deal.Rebate + deal.AdminFee, 0_money);
    EXPECT_EQ(text("lblMPAmt"), "386.65");

    // Stored without them, the deal comes back as it went, and unannounced.
    expectQuestion("OVER-WRITE EXISTING DEAL", Answer::Yes);
    save("4512");
    restart("..\\DEALS\\4512.W|");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
}

TEST_F(RecallTest, StoringARecalledDealWritesTheSameFile) {
    start();
    enterLoan();
    enterTypedPremiums();
    enterLease();
    save("4512");
    // The first recall adds the recaps' figures.
    const auto recalledAndStored = [this] {
        restart("..\\DEALS\\4512.W|");
        expectQuestion("OVER-WRITE EXISTING DEAL", Answer::Yes);
        save("4512");
        return readFile("..\\DEALS\\4512.W");
    };
    EXPECT_EQ(recalledAndStored(), recalledAndStored());
}

}  // namespace
}  // namespace office::kesta
