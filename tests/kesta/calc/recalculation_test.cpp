#include "kesta/calc/recalculation.h"

#include <algorithm>
#include <random>

#include "tests/kesta/calc/pricing_fixture.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RetailRecalculation : public PricingFixture {
protected:
    RetailRecalculation() {
        txtDeal[retail_box::CashPrice] = "10000";
        txtDeal[retail_box::Apr] = "12";
        txtDeal[retail_box::Term] = "36";
        txtDeal[retail_box::PmtDays] = "30";
    }

    RetailResults recalculate() { return recalculateRetail(deal, settings, checks, txtDeal, messages); }

    RetailTexts txtDeal;
};

TEST_F(RetailRecalculation, ShowsTheDealAndRewritesOnlyTheComputedBoxes) {
    txtDeal[retail_box::CashPrice] = "9700abc";
    txtDeal[retail_box::TradeAllow] = "1000";
    txtDeal[retail_box::TaxRate] = "5";
    txtDeal[retail_box::SalesTax] = "500";
    txtDeal[retail_box::Pickup1Dt] = "4/1/2024 ";
    deal.GAPAmt = 400_money;
    deal.Extras[1] = {.Amt = FixedText<10>("300"), .Tax = FixedText<1>("1")};
    deal.Extras[16].Amt = "100";
    const RetailResults shown = recalculate();
    EXPECT_EQ(shown.lblExtrasAmt, "800.00");
    EXPECT_EQ(shown.lblDiffAmt, "9100.00");
    EXPECT_EQ(shown.lblAmtFin, "10000.00");
    EXPECT_EQ(shown.lblMPAmt, "332.14");
    EXPECT_EQ(shown.lblFPDate, "04/14/2024");
    EXPECT_EQ(shown.levelLifeShown, false);
    EXPECT_EQ(txtDeal[retail_box::CashPrice], "9700.00");
    EXPECT_EQ(txtDeal[retail_box::SalesTax], "500");
    EXPECT_EQ(txtDeal[retail_box::DealDate], "03/15/2024");
    EXPECT_EQ(txtDeal[retail_box::Pickup1Dt], "04/01/2024");

    checks.chkTax = true;
    recalculate();
    EXPECT_EQ(txtDeal[retail_box::SalesTax], "500.00");
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(RetailRecalculation, AFreshDealTakesTheDefaultsWithItsFirstRate) {
    txtDeal = {};
    recalculate();
    EXPECT_EQ(txtDeal[retail_box::Term], "1");
    EXPECT_EQ(deal.LastPmtDt, "03/15/2024");

    txtDeal[retail_box::Apr] = "6.9";
    recalculate();
    EXPECT_EQ(deal.LFCd, "NN");
    EXPECT_EQ(txtDeal[retail_box::Term], "60");
    EXPECT_EQ(txtDeal[retail_box::PmtDays], "30");

    txtDeal[retail_box::Term] = "48";
    recalculate();
    EXPECT_EQ(deal.Term, 48);
}

TEST_F(RetailRecalculation, ARefusedDealDateFallsBackToTheRunDate) {
    txtDeal[retail_box::DealDate] = "1/31/2024";
    recalculate();
    txtDeal[retail_box::DealDate] = "2/30/2024";
    EXPECT_EQ(recalculate().lblFPDate, "03/01/2024");
    EXPECT_EQ(txtDeal[retail_box::DealDate], "01/31/2024");
    EXPECT_THAT(messages, ElementsAre(Message{"ERROR - INVALID DATE"}));
}

TEST_F(RetailRecalculation, TheLastPaymentDateFollowsTheSchedule) {
    const struct {
        Integer perYear;
        const char* payments;
        const char* last;
    } cases[] = {{0, "36", "03/14/2027"}, {52, "156", "04/04/2027"}, {26, "3", "05/12/2024"}, {24, "4", "05/29/2024"},
                 {24, "5", "06/14/2024"}, {4, "5", "04/14/2025"},    {1, "3", "04/14/2026"}};
    for (const auto& schedule : cases) {
        deal.PmtSched = schedule.perYear;
        txtDeal[retail_box::Term] = schedule.payments;
        recalculate();
        EXPECT_EQ(deal.LastPmtDt, schedule.last) << schedule.perYear;
    }
}

TEST_F(RetailRecalculation, APlanStaysOnlyWithATypedPremium) {
    checks.chkInputPrem = true;
    deal.LFCd = "GS";
    deal.AHCd = "RFS";
    deal.LifePrem = 150_money;
    const RetailResults shown = recalculate();
    EXPECT_EQ(deal.LFCd, "GS");
    EXPECT_EQ(shown.txtLFAmt, std::nullopt);
    EXPECT_EQ(deal.AHCd, "NNN");
    EXPECT_EQ(shown.lblTtlPrem, "150.00");
}

TEST_F(RetailRecalculation, FiguresNeverBelongToAPlanOrBalloonThatWasUndone) {
    deal.PmtSched = 52;
    txtDeal[retail_box::Term] = "104";
    deal.AHCd = "RFS";
    EXPECT_EQ(recalculate().lblMPAmt, "108.26");

    txtDeal[retail_box::Balloon] = "5000";  // There is no MSRP to derive it from.
    EXPECT_EQ(recalculate().lblMPAmt, "108.26");
    EXPECT_EQ(txtDeal[retail_box::Balloon], "0.00");
    EXPECT_EQ(deal.PmtSched, 52);
}

TEST_F(RetailRecalculation, OneRecalculationSettlesLossesThatFollowFromEachOther) {
    // Net life hides the balloon from the first pricing; the second finds that there is no MSRP to derive it from.
    deal.LFCd = "NS";
    txtDeal[retail_box::Balloon] = "5000";
    EXPECT_EQ(recalculate().lblMPAmt, "332.14");
    EXPECT_EQ(txtDeal[retail_box::Balloon], "0.00");
}

TEST_F(RetailRecalculation, NetLifeDisplacesTheBalloonOnlyWhileItIsPaidFor) {
    deal.Msrp = 10'000_money;
    deal.BlnPct = 40;
    txtDeal[retail_box::Balloon] = "4000";
    deal.LFCd = "NS";
    recalculate();
    EXPECT_EQ(txtDeal[retail_box::Balloon], "4000.00");

    checks.chkInputPrem = true;
    deal.LFCd = "NS";
    deal.LifePrem = 150_money;
    EXPECT_EQ(recalculate().lblMPAmt, "337.12");
    EXPECT_EQ(txtDeal[retail_box::Balloon], "0.00");
}

TEST_F(RetailRecalculation, ADealThatIsPricedMonthlySaysSo) {
    deal.PmtSched = 52;
    deal.Msrp = 10'000_money;
    deal.BlnPct = 40;
    txtDeal[retail_box::Balloon] = "1";
    const RetailResults shown = recalculate();
    EXPECT_EQ(txtDeal[retail_box::Balloon], "4000.00");
    EXPECT_EQ(shown.levelLifeShown, true);
    EXPECT_TRUE(shown.madeMonthly);
    EXPECT_EQ(deal.LastPmtDt, "03/14/2027");

    deal.PmtSched = 52;
    txtDeal[retail_box::Balloon] = "";
    checks.chkInputPrem = true;
    deal.LFCd = "NS";
    deal.LifePrem = 150_money;
    EXPECT_EQ(recalculate().lblMPAmt, "337.12");
    EXPECT_EQ(deal.PmtSched, 12);
}

TEST_F(RetailRecalculation, OnlyASeasonalScheduleRewritesTheDays) {
    txtDeal[retail_box::PmtDays] = "100";
    deal.PmtSched = 52;
    recalculate();
    EXPECT_EQ(txtDeal[retail_box::PmtDays], "100");
    deal.PmtSched = 4;
    recalculate();
    EXPECT_EQ(txtDeal[retail_box::PmtDays], "90");
}

TEST_F(RetailRecalculation, ANumberTooLargeLeavesTheLaterBoxesUnreadAndIsReportedOnce) {
    recalculate();
    deal.AHCd = "RFS";
    txtDeal[retail_box::Term] = "40000";
    txtDeal[retail_box::Rebate] = "1000";
    EXPECT_EQ(recalculate().lblMPAmt, "332.14");
    EXPECT_THAT(messages, ElementsAre(errorMessage("CALC FIELD", RuntimeError(ErrorCode::Overflow))));
}

class LeaseRecalculation : public PricingFixture {
protected:
    LeaseRecalculation() {
        deal.FinMode = false;
        deal.LseMode = true;
        deal.LseCalcCd = "STD25";
        txtLease[lease_box::CapCost] = txtLease[lease_box::Msrp] = "30000";
        txtLease[lease_box::ResPct] = "52";
        txtLease[lease_box::Rate] = ".0025";
        txtLease[lease_box::Term] = "36";
        txtLease[lease_box::TaxRate] = "5";
    }

    LeaseResults recalculate() { return recalculateLease(deal, settings, checks, txtLease, messages); }

    LeaseTexts txtLease;
};

TEST_F(LeaseRecalculation, ShowsTheLeaseAndWhatIsDueOnDelivery) {
    deal.LseExtras[1] = {.Amt = FixedText<10>("300"), .Tax = FixedText<1>("1")};
    deal.LseExtras[16].Amt = "100";
    deal.LseGAPAmt = 200_money;
    deal.LseIFFin = true;
    deal.LseLFCd = "GS";
    txtLease[lease_box::InitFee] = "400";
    txtLease[lease_box::LicFees] = "60";
    txtLease[lease_box::CashDown] = "1000";
    txtLease[lease_box::SalesTax] = "20";
    txtLease[lease_box::SecDep] = "100";
    const LeaseResults shown = recalculate();
    EXPECT_EQ(shown.lblLseExtras, "600.00");
    EXPECT_EQ(shown.lblLseDiff, "30400.00");
    EXPECT_EQ(shown.lblLsePmt, "514.00");
    EXPECT_EQ(shown.lblLseCODel, "1744.00");
    EXPECT_EQ(deal.LseLFCd, "NN");
    EXPECT_EQ(shown.lblLseLvl, "NO LEVEL PROTECTION");
    EXPECT_EQ(deal.LseTaxExtras, 300_money);
    EXPECT_EQ(deal.LseLastPmtDt, "03/14/2027");
    EXPECT_EQ(txtLease[lease_box::SecDep], "100");

    checks.chkLseTax = checks.chkSecDep = true;
    EXPECT_EQ(recalculate().lblLseCODel, "2199.70");
    EXPECT_EQ(txtLease[lease_box::SalesTax], "25.70");
    EXPECT_EQ(txtLease[lease_box::SecDep], "550.00");
}

TEST_F(LeaseRecalculation, CorrectedEntriesGoBackIntoTheirBoxes) {
    txtLease[lease_box::DealDate] = "13/1/2024";
    txtLease[lease_box::Rate] = "6";
    txtLease[lease_box::CustMiles] = "3000";
    txtLease[lease_box::MileChg] = ".15";
    recalculate();
    EXPECT_EQ(txtLease[lease_box::DealDate], "03/15/2024");
    EXPECT_EQ(Val(txtLease[lease_box::Rate]), 0);
    EXPECT_EQ(txtLease[lease_box::CustMiles], "2888");  // 600 short is 4,000 miles: 111 a month, and one more.

    messages.clear();
    recalculate();
    EXPECT_THAT(messages, IsEmpty());
}

using OddInput = PricingFixture;

TEST_F(OddInput, NeverHangsOrRaises) {
    std::mt19937 random(1);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const char* const ordinary[] = {"", "", "1", "36", "100", "20000", "6.9"};
    const char* const odd[] = {"-1",    "-100",       "-1200", ".0001", "1e-30", "32767",     "-32768",
                               "1e300", "2147483647", "9e14",  "-9e14", "x",     "12/31/9999"};
    const auto entry = [&] { return random() % 8 == 0 ? pick(odd) : pick(ordinary); };
    const Integer schedules[] = {0, 1, 4, 7, 12, 24, 52, -3, 32767, -32768};
    const char* const lessors[] = {"", "KEYDY1-5", "STDDY2", "TMCDY325", "GMC99", "FRC"};
    const char* const uses[] = {"P", "C"};

    for (int round = 0; round < 3000; ++round) {
        RetailTexts txtDeal;
        LeaseTexts txtLease;
        std::ranges::generate(txtDeal, entry);
        std::ranges::generate(txtLease, entry);
        for (bool* check : {&checks.chkTax, &checks.chkPPInt, &checks.chkInputPrem, &checks.chkLseTax,
                            &checks.chkLseTaxCrdt, &checks.chkSecDep, &deal.FinMode})
            *check = random() % 2 == 0;
        deal.LseMode = !deal.FinMode;
        deal.PmtSched = pick(schedules);
        deal.LseCalcCd = pick(lessors);
        deal.LseVehUse = pick(uses);
        deal.Extras[1].Amt = deal.LseExtras[1].Amt = entry();
        deal.Msrp = deal.CashPrice;
        deal.BlnPct = deal.TaxRate;
        ASSERT_NO_THROW({
            recalculateRetail(deal, settings, checks, txtDeal, messages);
            recalculateLease(deal, settings, checks, txtLease, messages);
            price(CalcMode::Roll);
            price(CalcMode::BuyRate);
        }) << "round "
           << round;
    }
}

}  // namespace
}  // namespace office::kesta
