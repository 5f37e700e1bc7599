#include "kesta/worksheet/windows/offered_fields.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

namespace box = retail_box;
using testing::ElementsAre;

class RetailScreenTest : public DeskTest {
protected:
    void SetUp() override { start(); }

    /// The controls that Tab reaches from here, up to and including `last`.
    static std::vector<std::string> tabTo(std::string_view last) {
        std::vector<std::string> visited;
        while (focused() != last && visited.size() < 60) {
            press("Tab");
            visited.push_back(focused());
        }
        return visited;
    }

    static void enterTypedPremiums() {
        enterLoan();
        press("Alt+P Tab");
        pick("cboLAHName", "EXAMPLE MUTUAL LIFE");
        pick("cboLFList", "GROSS JOINT LIFE");
        press("Tab");
        type("300.5");
        press("Tab Tab");
        pick("cboAHList", "JOINT A&H 30 ELIM");
        press("Tab");
        type("199.5");
        press("Tab");
    }
};

TEST_F(RetailScreenTest, PricesALoanFromTheKeyboardAlone) {
    press("Down Tab");
    for (const char* figure : {"25000", "6000", "1000", "1140"}) {
        type(figure);
        press("Tab");
    }
    tabTo(dealBox(box::TaxRate));
    type("6");
    tabTo(dealBox(box::Apr));
    type("6");
    press("Tab");

    // 6 % of 19,000 is the cash down, which leaves 20,000: 386.656 a month over 60 months.
    EXPECT_EQ(text("lblDiffAmt"), "19000.00");
    EXPECT_EQ(text(dealBox(box::SalesTax)), "1140.00");
    EXPECT_EQ(text("lblAmtFin"), "20000.00");
    EXPECT_EQ(text(dealBox(box::Term)), "60");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
    EXPECT_EQ(text("lblTtlPmts"), "23199.00");
    EXPECT_EQ(text("lblFPDate"), "04/14/2024");
    EXPECT_EQ(deal.SalesP, "ALEX SAMPLE");
}

TEST_F(RetailScreenTest, TabFollowsTheFiguresAndPassesThroughTheCompanyList) {
    EXPECT_THAT(
        tabTo("cboAHList"),
        ElementsAre("txtDeal[0]", "txtDeal[1]", "txtDeal[2]", "txtDeal[3]", "txtDeal[21]", "txtDeal[22]", "txtDeal[23]",
                    "txtDeal[24]", "txtDeal[25]", "cboSrvName", "cboSrvTerms", "txtDeal[4]", "txtDeal[5]", "txtDeal[6]",
                    "txtDeal[7]", "txtDeal[8]", "txtDeal[10]", "cboVehUse", "txtDeal[14]", "txtDeal[13]", "lstFinCo",
                    "cboPmtType", "txtDeal[15]", "txtDeal[16]", "cboLAHName", "cboLFList", "cboAHList"));
    EXPECT_FALSE(control("lstFinCo").visible());

    click("txtFinCo");
    EXPECT_EQ(control("lstFinCo").top(), control("txtFinCo").bottom() + 10);
    EXPECT_EQ(control("lstFinCo").height(), 4 * 285);
    press("Enter Down Shift+Tab");
    EXPECT_EQ(focused(), dealBox(box::BlnDueDt));
    EXPECT_EQ(text("txtFinCo"), "");
    EXPECT_TRUE(control("txtFinCo").enabled());
}

TEST_F(RetailScreenTest, AFigureIsEditedPlainAndItsFirstKeyReplacesIt) {
    const std::string price = dealBox(box::CashPrice);
    fill(price, "1,2a34.5");
    EXPECT_EQ(text(price), "1234.50");
    EXPECT_EQ(text(dealBox(box::TradeAllow)), "");

    press("Shift+Tab");
    EXPECT_EQ(text(price), "1234.5");
    type("78");
    EXPECT_EQ(text(price), "78");
    press("F10 End");
    type("5");
    EXPECT_EQ(text(price), "1234.55");
    press("Alt+Del Tab");
    EXPECT_EQ(text(price), "0.00");
    EXPECT_EQ(deal.CashPrice, 0_money);
}

TEST_F(RetailScreenTest, EnterTypesNothingWhileBackspaceStillEmptiesABox) {
    enterLoan();
    fill(dealBox(box::Term), "48");
    press("Shift+Tab Enter Tab");
    // 20,000 at 6 % over 48 months.
    EXPECT_EQ(text(dealBox(box::Term)), "48");
    EXPECT_EQ(deal.Term, 48);
    EXPECT_EQ(text("lblMPAmt"), "469.70");

    fill(dealBox(box::DealDate), "3/1/2024");
    press("Shift+Tab Enter");
    EXPECT_EQ(text(dealBox(box::DealDate)), "03/01/2024");
    press("Tab");
    EXPECT_EQ(deal.DealDate, "03/01/2024");
    EXPECT_EQ(text("lblFPDate"), "03/31/2024");

    press("Shift+Tab Backspace");
    EXPECT_EQ(text(dealBox(box::DealDate)), "");
}

TEST_F(RetailScreenTest, ATwoDigitYearOfTheDealDateLandsInThisCentury) {
    enterLoan();
    fill(dealBox(box::DealDate), "1/15/27");
    // The first payment is due 30 days after the deal.
    EXPECT_EQ(text(dealBox(box::DealDate)), "01/15/2027");
    EXPECT_EQ(deal.DealDate, "01/15/2027");
    EXPECT_EQ(text("lblFPDate"), "02/14/2027");
    EXPECT_EQ(deal.FirstPmtDt, "02/14/2027");
}

TEST_F(RetailScreenTest, F8SwitchesBetweenAComputedAndATypedTax) {
    enterLoan();
    fill(dealBox(box::TaxRate), "5");
    press("F8");
    type("123");
    press("Tab");
    EXPECT_EQ(text("lblAmtFin"), "20123.00");

    click("chkTax");
    EXPECT_EQ(focused(), dealBox(box::SalesTax));
    EXPECT_EQ(text("lblAmtFin"), "21000.00");
}

TEST_F(RetailScreenTest, ARefusedDealDateIsReportedOnceAndTheOldOneStays) {
    fill(dealBox(box::DealDate), "1/5/2024");
    expectMessage("ERROR - INVALID DATE");
    fill(dealBox(box::DealDate), "2/30/2024");
    EXPECT_EQ(text(dealBox(box::DealDate)), "01/05/2024");
}

TEST_F(RetailScreenTest, PickersStoreTheirChoiceAndPickOnlyOnesTakeNoTyping) {
    enterLoan();
    click("cboPmtType");
    type("X");
    press("Del Down Down Down");
    EXPECT_EQ(text("cboPmtType"), "BI-WEEKLY INVESTMENT");
    EXPECT_EQ(deal.PmtSched, 26);
    EXPECT_LT(Val(text("lblMPAmt")), 386);

    pick("cboVehUse", "A");
    pick("cboSrvTerms", "24 MO./24000 Mi.");
    fill("cboSrvName", "OWN, PLAN");
    EXPECT_EQ(deal.VehUse, "A");
    EXPECT_EQ(deal.SrvMiles, "24000 Mi.");
    EXPECT_EQ(deal.SrvCo, "OWN PLAN");
}

TEST_F(RetailScreenTest, ABalloonIsNeverTypedIsPaidMonthlyAndGoesWithItsSetting) {
    enterLoan();
    pick("cboPmtType", "WEEKLY INVESTMENT");
    deal.Msrp = 20000_money;
    deal.BlnPct = 25;
    control(dealBox(box::Balloon)).setText("1");
    EXPECT_EQ(text(dealBox(box::Balloon)), "5000.00");
    EXPECT_EQ(text("cboPmtType"), "MONTHLY INVESTMENT");

    click(dealBox(box::Balloon));
    EXPECT_EQ(focused(), dealBox(box::BlnDueDt));

    KSFlags.settings.OptBalloon = false;
    UpdateBalloon();
    press("Tab");
    EXPECT_EQ(deal.Balloon, 0_money);
    EXPECT_EQ(text("lblMPAmt"), "386.65");
}

TEST_F(RetailScreenTest, APlanWithoutATypedPremiumIsDropped) {
    enterLoan();
    pick("cboLAHName", "EXAMPLE MUTUAL LIFE");
    pick("cboLFList", "GROSS SINGLE LIFE");
    EXPECT_EQ(text("cboLFList"), "NO LIFE PROTECTION");
    EXPECT_EQ(deal.LAHCo, (Insurer{"EXAMPLE MUTUAL LIFE", "300 EXAMPLE PLAZA", "EXAMPLEVILLE, OR 97001"}));

    click("txtLFAmt");
    EXPECT_NE(focused(), "txtLFAmt");
}

TEST_F(RetailScreenTest, TypedPremiumsAreFinancedUntilTheirBoxIsCleared) {
    enterTypedPremiums();
    EXPECT_EQ(focused(), dealBox(box::AHTerm));
    EXPECT_EQ(deal.LFCd + deal.AHCd, "GJEFJ");
    EXPECT_EQ(text("txtLFAmt"), "300.50");
    EXPECT_EQ(text("lblAmtFin"), "20500.00");
    EXPECT_THAT(items("cboLFList"), ElementsAre("GROSS SINGLE LIFE", "GROSS JOINT LIFE", "NET SINGLE LIFE",
                                                "NET JOINT LIFE", "NO LIFE PROTECTION"));

    KSFlags.settings.OptAH7R = true;
    UpdateAH();
    EXPECT_EQ(text("cboAHList"), "JOINT A&H 30 ELIM");

    press("Alt+P");
    EXPECT_EQ(text("lblAmtFin"), "20000.00");
    EXPECT_EQ(text("cboAHList"), "NO A&H PROTECTION");
    EXPECT_EQ(items("cboLFList").size(), 3);
    EXPECT_FALSE(control(dealBox(box::AHTerm)).visible());
}

TEST_F(RetailScreenTest, AnInsurerCanBeTypedOnlyWithTypedPremiums) {
    fill("cboLAHName", "OTHER");
    EXPECT_EQ(text("cboLAHName"), "NO LA&H COMPANY NAME");

    pick("cboLAHName", "EXAMPLE MUTUAL LIFE");
    click("chkInputPrem");
    fill("cboLAHName", "OTHER");
    EXPECT_EQ(deal.LAHCo, Insurer{"OTHER"});
}

TEST_F(RetailScreenTest, ADealShownOnAFreshDeskSurvivesAWalkThroughEveryBox) {
    enterTypedPremiums();
    fill(dealBox(box::SalesTax), "");
    click("chkTax");
    fill(dealBox(box::SalesTax), "77");
    fill(dealBox(box::CashDown), "500");
    fill(dealBox(box::Rebate), "250");
    pick("cboSrvTerms", "24 MO./24000 Mi.");
    deal.CBy.Email = "pat@example.com";
    const Deal stored = deal;
    const DealChecks checks = worksheet().checks();

    restart();
    deal = stored;
    worksheet().showDeal(checks);
    EXPECT_EQ(deal, stored);
    EXPECT_EQ(text("txtCust[40]"), "pat@example.com");

    tabTo(dealBox(box::AHTerm));
    EXPECT_EQ(deal, stored);
    EXPECT_EQ(worksheet().checks(), checks);
}

}  // namespace
}  // namespace office::kesta
