#include "kesta/worksheet/windows/offered_fields.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

namespace box = lease_box;
using testing::ElementsAre;

class LeaseScreenTest : public DeskTest {
protected:
    void SetUp() override { start(); }

    static std::vector<std::string> feeOptions() {
        std::vector<std::string> offered;
        for (const Control* item : control<MenuItem>("mnuLseOptions").children()) {
            if (item->visible()) offered.push_back(item->name());
        }
        return offered;
    }
};

TEST_F(LeaseScreenTest, PricesALeaseFromTheKeyboardAlone) {
    press("Alt+L");
    EXPECT_EQ(text("txtLseFinCo"), "EXAMPLE AUTO LEASING INC.");
    EXPECT_EQ(text(leaseBox(box::Rate)), "0.00275");

    const std::map<std::string, const char*> typed = {
        {leaseBox(box::CapCost), "30000"}, {leaseBox(box::Msrp), "30000"}, {leaseBox(box::ResPct), "50"}};
    std::vector<std::string> visited;
    while (focused() != "cboLseAHList" && visited.size() < 60) {
        press("Tab");
        visited.push_back(focused());
        if (typed.contains(focused())) type(typed.at(focused()));
    }
    EXPECT_THAT(visited, ElementsAre("txtLease[0]", "txtLease[1]", "txtLease[2]", "txtLease[3]", "txtLease[22]",
                                     "cboLseSrvName", "cboLseSrvTerms", "txtLease[4]", "txtLease[5]", "txtLease[6]",
                                     "txtLease[7]", "txtLease[9]", "txtLease[10]", "txtLease[11]", "cboLseUse",
                                     "txtLease[12]", "lstLseFinCo", "txtLease[13]", "txtLease[14]", "txtLease[15]",
                                     "txtLease[16]", "txtLease[17]", "txtLease[18]", "txtLease[19]", "txtLease[20]",
                                     "txtLease[21]", "cboLseLAHName", "cboLseLFList", "cboLseAHList"));

    // (30,495 - 15,000) / 36 + (30,495 + 15,000) x 0.00275 = 555.528
    EXPECT_EQ(text("lblLseNetCap"), "30495.00");
    EXPECT_EQ(text("lblResidual"), "15000.00");
    EXPECT_THAT(Val(text("lblLsePmt")), testing::DoubleNear(555.525, 0.006));
    EXPECT_EQ(text(leaseBox(box::SecDep)), "575.00");
}

TEST_F(LeaseScreenTest, SwitchingKeepsBothDealsAndALessorWhoseRateIsZero) {
    enterLoan();
    pick("cboSrvTerms", "24 MO./24000 Mi.");
    enterLease();
    fill(leaseBox(box::Rate), "0");
    pick("cboLseSrvTerms", "36 MO./36000 Mi.");
    EXPECT_EQ(worksheet().KSTab.page(0).text(), "&Lease Screen");
    EXPECT_FALSE(control("mnuHelpItem[4]").visible());

    press("Alt+D");
    EXPECT_EQ(focused(), "cboSalesPers");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
    EXPECT_EQ(deal.SrvMiles, "24000 Mi.");
    EXPECT_FALSE(control("mnuLseOptions").visible());

    press("Alt+L");
    EXPECT_EQ(focused(), "cboLseSalesP");
    EXPECT_EQ(text(leaseBox(box::Rate)), "0.00000");
}

TEST_F(LeaseScreenTest, AFeeMovesBetweenTheCapCostAndTheCashOnDelivery) {
    enterLease();
    EXPECT_THAT(feeOptions(), ElementsAre("mnuDocFeeFin", "mnuRegFin", "mnuIFUPF"));

    menu("mnuIFUPF");
    // 15,000 / 36 + 45,000 x 0.00275 = 540.417, with a deposit of 550 and the fee of 495.
    EXPECT_EQ(text("lblLseNetCap"), "30000.00");
    EXPECT_THAT(Val(text("lblLseCODel")), testing::DoubleNear(1585.415, 0.006));
    EXPECT_EQ(text("lblLScn[8]"), "   Upfront Initial Fee");
    EXPECT_THAT(feeOptions(), ElementsAre("mnuDocFeeFin", "mnuRegFin", "mnuIFFin"));
}

TEST_F(LeaseScreenTest, FeeLabelsFollowARecalledDealAndTheLuxuryTaxSetting) {
    enterLease();
    KSFlags.settings.OptLuxTax = deal.LseLuxFin = deal.LseRegFin = true;
    worksheet().showDeal(worksheet().checks());
    EXPECT_EQ(text("lblLseLux"), "Financed Luxury Tax (");
    EXPECT_THAT(feeOptions(), ElementsAre("mnuDocFeeFin", "mnuRegUPF", "mnuIFUPF", "mnuLuxUPF"));

    KSFlags.settings.OptLuxTax = deal.LseLuxFin = false;
    UpdateLuxTax();
    EXPECT_EQ(text("lblLseLux"), "Upfront Luxury Tax (");
    EXPECT_THAT(feeOptions(), ElementsAre("mnuDocFeeFin", "mnuRegUPF", "mnuIFUPF"));
}

TEST_F(LeaseScreenTest, TheDepositIsTypedOrWorkedOut) {
    enterLease();
    click("chkSecDep");
    type("100");
    press("Tab Shift+Tab");
    EXPECT_EQ(deal.SecDep, 100_money);

    press("F8");
    EXPECT_EQ(text(leaseBox(box::SecDep)), "575");
}

TEST_F(LeaseScreenTest, APercentLessorHasItsOwnRatePictureAndKeepsTheCustomersMiles) {
    enterLease();
    fill(leaseBox(box::CustMiles), "1400");
    deal.LseCalcCd = "FRC";
    deal.LseRate = 6.9;
    worksheet().lease.UpdateLseFinCo();
    EXPECT_EQ(text(leaseBox(box::Rate)), "6.90");
    EXPECT_EQ(text(leaseBox(box::CustMiles)), "1400");
}

TEST_F(LeaseScreenTest, TheUseIsACapitalLetterAndTheInsurerKeepsItsAddress) {
    enterLease();
    fill("cboLseUse", "ac");
    EXPECT_EQ(deal.LseVehUse, "C");

    pick("cboLseLAHName", "SAMPLE LIFE AND HEALTH");
    press("Tab");
    EXPECT_EQ(deal.LseLAHCo.Adr1, "15 SAMPLE STREET");
    EXPECT_EQ(deal.LAHCo, Insurer{});
}

}  // namespace
}  // namespace office::kesta
