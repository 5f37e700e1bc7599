#include <cmath>

#include "tests/kesta/calc/pricing_fixture.h"

namespace office::kesta {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Message milesCut(const std::string& floor) {
    return {"RESIDUAL CALCULATED BELOW " + floor +
            "\rCUSTOMER MILES HAVE BEEN REDUCED TO\rMINIMUM REQUIRED TO COMPLETE THIS LEASE"};
}

/// 30,000 down to 15,600 over 36 months: 400.00 of depreciation, 114.00 of rent and 25.70 of tax.
class LeasePricing : public PricingFixture {
protected:
    LeasePricing() {
        deal.FinMode = false;
        deal.LseMode = true;
        deal.LseCalcCd = "STDDY0X7525";
        deal.CapCost = deal.LseMsrp = 30'000_money;
        deal.LseResPct = 52;
        deal.LseRate = 0.0025;
        deal.LseTerm = 36;
        deal.LseTaxRate = 5;
        deal.LseCustMiles = deal.LseMaxMiles = 1'000;
        deal.LseMileChg = 0.15_money;
        checks.chkLseTax = checks.chkLseTaxCrdt = checks.chkSecDep = true;
    }

    /// A trade without equity, so that it changes only the tax.
    void priceWithTrade(const char* code, Currency trade) {
        deal.LseCalcCd = code;
        deal.LseTradeAllow = deal.LsePayoff = trade;
        price();
    }
};

TEST_F(LeasePricing, StandardPaymentIsTheMoneyFactorFormula) {
    price();
    EXPECT_EQ(deal.LsePmt, 514_money);
    EXPECT_EQ(deal.LseSalesTax, 25.70_money);
    EXPECT_EQ(deal.LseCalcG, 19'429.20_money);
    EXPECT_EQ(deal.SecDep, 550_money);
    EXPECT_EQ(deal.LseCalcB, 73_money);

    deal.CapCost = 30'003_money;  // 400.0833 and 114.0075
    price();
    EXPECT_EQ(deal.LsePmt, 514.09_money);
    deal.LseCalcCd = "KEY";
    price();
    EXPECT_EQ(deal.LsePmt, 514.08_money);
}

TEST_F(LeasePricing, NetCapitalizedCostTakesTheFinancedFees) {
    deal.LseTaxExtras = 100_money;
    deal.LseExtrasAmt = 200_money;
    deal.LseTradeAllow = 5'000_money;
    deal.LsePayoff = 3'000_money;
    deal.LseCashDown = 1'000_money;
    deal.LseRebate = 500.01_money;
    deal.LseSrvCnt = 800_money;
    deal.LseGAPAmt = 400.01_money;
    deal.LseLicFees = 1_money;
    deal.LseAdminFee = 2_money;
    deal.LseInitFee = 4_money;
    deal.LseLuxTax = 8_money;
    deal.LseRegFin = deal.LseIFFin = deal.LseLuxFin = true;
    price();
    EXPECT_EQ(deal.LseCalcJ, 28'013_money);
    EXPECT_EQ(deal.LseDownTax, 75.0005_money);

    deal.LseCo.Name = "NISSAN LEASING";
    price();
    EXPECT_EQ(deal.LseCalcJ, 28'005_money);
}

TEST_F(LeasePricing, ExcessAndDemoMilesLowerTheResidual) {
    for (const auto& [miles, charge] :
         {std::pair{1'250, 1'350_money}, {15'000, 1'350_money}, {10'000, 0_money}, {9'999, 48'594.60_money}}) {
        deal.LseCustMiles = miles;
        price(CalcMode::Roll);
        EXPECT_EQ(deal.LseResidual, 15'600_money - charge) << miles;
    }
    deal.LseCustMiles = 1'000;
    deal.LseDemoMiles = 2'000;
    deal.LseDemoChg = 0.1F;
    price();
    EXPECT_EQ(deal.LseResidual, 15'400_money);
    deal.LseCalcCd = "STDDN";
    price();
    EXPECT_EQ(deal.LseResidual, 15'600_money);
}

TEST_F(LeasePricing, ASpreadTaxCreditLowersEveryMonthButNotBelowZero) {
    priceWithTrade("STDDY1", 5'000_money);
    EXPECT_EQ(deal.LseSalesTax, 18.761_money);  // 5 % of 13,504 is 3.65 % of 18,504.
    priceWithTrade("STDDY1", 20'000_money);
    EXPECT_EQ(deal.LseSalesTax, 0_money);
}

TEST_F(LeasePricing, OtherTaxCreditsFreeTheFirstMonths) {
    const struct {
        const char* code;
        Currency trade;
        double months;
        Currency partMonthTax, taxSaved;
    } cases[] = {
        {"STDDY2", 1'285_money, 2.5, 12.85_money, 64.25_money},
        {"STDDY3", 1'182.20_money, 2.3, 17.99_money, 59.11_money},
        {"TMCDY3", 1'182.20_money, 3, 0_money, 77.10_money},
        {"STDDY3", 25'000_money, 36, 0_money, 925.20_money},
        {"STDDY3", 30'000_money, 0, 0_money, 0_money},
        {"STDDY4", 1'285_money, 0, 0_money, 0_money},
    };
    for (const auto& credit : cases) {
        SCOPED_TRACE(testing::Message() << credit.code << ' ' << credit.trade);
        priceWithTrade(credit.code, credit.trade);
        EXPECT_EQ(deal.LseCalcRate1, credit.months);
        EXPECT_NEAR(deal.LseCalcRate2, std::fmod(credit.months, 1), 1e-9);
        EXPECT_EQ(deal.LseCalcL, credit.partMonthTax);
        EXPECT_EQ(deal.LseCalcG, 19'429.20_money - credit.taxSaved);
    }
}

TEST_F(LeasePricing, ALeaseWithoutAPaymentGetsNoCreditAndNoError) {
    deal.LseResPct = 100;
    deal.LseRate = 0;
    for (const char* code : {"STDDY1", "STDDY2", "STDDY3"}) {
        priceWithTrade(code, 1'000_money);
        EXPECT_EQ(deal.LseCalcRate1, 0);
        EXPECT_THAT(messages, IsEmpty()) << code;
    }
}

TEST_F(LeasePricing, DepositIsThePaymentRoundedUpToTheLessorsMultiple) {
    const struct {
        const char* code;
        Currency payment, deposit;
    } cases[] = {{"STD25", 300_money, 300_money},
                 {"STD25", 300.01_money, 325_money},
                 {"STD 5", 301_money, 305_money},
                 {"STDAB", 301_money, 0_money}};
    for (const auto& lessor : cases) {
        deal.LseCalcCd = lessor.code;
        SecDepCalc(deal, checks, lessor.payment, messages);
        EXPECT_EQ(deal.SecDep, lessor.deposit) << lessor.code << ' ' << lessor.payment;
    }
}

TEST_F(LeasePricing, MilesAreCutUntilTheResidualReachesTheLessorsFloor) {
    const struct {
        const char* code;
        const char* use;
        Currency msrp;  // At 50 %, less 5,400 for the miles, it is 100 short of the floor.
        const char* floor;
    } cases[] = {{"STD", "P", 10'600_money, "ZERO"},
                 {"GMC", "P", 10'600_money, "ZERO"},
                 {"FRC", "P", 11'600_money, "$500.00"},
                 {"FRC", "C", 14'200_money, "20% OF THE CAP"}};
    deal.CapCost = 9'000_money;
    deal.LseResPct = 50;
    for (const auto& lessor : cases) {
        deal.LseCalcCd = lessor.code;
        deal.LseVehUse = lessor.use;
        deal.LseMsrp = lessor.msrp;
        deal.LseCustMiles = 2'000;
        EXPECT_TRUE(price().LseCustMiles);
        EXPECT_EQ(deal.LseCustMiles, 1'980);
        EXPECT_THAT(messages, ElementsAre(milesCut(lessor.floor)));
    }
}

TEST_F(LeasePricing, AResidualThatMilesCannotRaiseStands) {
    deal.LseDemoMiles = 16'000;
    deal.LseDemoChg = 1;
    for (const Currency perMile : {0.15_money, 0_money}) {
        deal.LseMileChg = perMile;
        price();
        EXPECT_EQ(deal.LseResidual, -400_money);
        EXPECT_EQ(deal.LsePmt, 918.44_money);
        EXPECT_THAT(messages, IsEmpty());
    }
}

TEST_F(LeasePricing, MilesAreCutAtMostTwoHundredTimes) {
    deal.LseTerm = 12;
    deal.LseMileChg = 1_money;
    deal.LseCustMiles = 2'000'000'000;
    price();
    EXPECT_THAT(messages, SizeIs(200));
    EXPECT_THAT(messages, Each(milesCut("ZERO")));
}

TEST_F(LeasePricing, PercentageLessorsPriceAnAnnuityInAdvance) {
    deal.LseRate = 6;
    const double annuityDue = (1 - std::pow(1.005, -36)) / 0.005 * 1.005;
    deal.LseCalcCd = "FRC";
    price();
    EXPECT_NEAR(deal.LsePmt.toDouble(), (30'000 - 15'600 * std::pow(1.005, -36)) / annuityDue, 0.005);
    EXPECT_EQ(deal.LsePmt, deal.LsePmt.cutToCents());

    deal.LseCalcCd = "GMC";
    checks.chkLseTax = false;
    price();
    const double payment = (30'000 - 15'600 * std::pow(1.005, -37)) / annuityDue;
    EXPECT_NEAR(deal.LsePmt.toDouble(), payment, 0.0001);
    EXPECT_NEAR(deal.LseSalesTax.toDouble(), payment * 0.05, 0.0001);
}

TEST_F(LeasePricing, PercentageLessorsAtZeroChargeDepreciationAndKeepNoTaxCredit) {
    deal.LseRate = 0;
    for (const char* code : {"GMCDY2", "FRCDY2"}) {
        priceWithTrade("STDDY2", 1'000_money);
        ASSERT_NE(deal.LseCalcL, 0_money);
        priceWithTrade(code, 1'000_money);
        EXPECT_EQ(deal.LsePmt, 400_money) << code;
        EXPECT_EQ(deal.LseCalcG, 15'120_money);
        EXPECT_EQ(deal.LseCalcRate1 + deal.LseCalcRate2, 0);
        EXPECT_EQ(deal.LseCalcL, 0_money);
    }
}

TEST_F(LeasePricing, RulesThatAreOffFallBackToTheStandardOnesOrToNothing) {
    deal.LseCalcCd = "FRC";
    deal.LseRate = 6;
    settings.OptLseFord = settings.OptLseStd = false;
    const Deal unpriced = deal;
    price();
    EXPECT_TRUE(deal == unpriced);

    settings.OptLseStd = true;
    EXPECT_TRUE(price().LseRate);  // A percentage is no money factor.
    EXPECT_EQ(deal.LsePmt, 400_money);
}

TEST_F(LeasePricing, ABuyRatePassKeepsCostAndResidual) {
    price();
    deal.CapCost = deal.LseMsrp = 1_money;
    deal.LseRate = 0.002;
    price(CalcMode::BuyRate);
    EXPECT_EQ(deal.LsePmt, 491.20_money);
}

TEST_F(LeasePricing, OnlyAFailureOfTheFrcRulesMarksTheDealAndKeepsThePayment) {
    price();
    deal.LseMaxMiles = 2'000'000'000;
    deal.LseCalcCd = "FRC";
    price();
    EXPECT_THAT(messages, ElementsAre(errorMessage("GET CALC", RuntimeError(ErrorCode::Overflow))));
    EXPECT_EQ(deal.LsePmt, 514_money);

    deal.LseCalcCd = "STD";
    price();
    EXPECT_THAT(messages, ElementsAre(Message{"Overflow", "STD LSE CALC", Icon::Critical}));
    EXPECT_EQ(deal.LsePmt, 0_money);
}

}  // namespace
}  // namespace office::kesta
