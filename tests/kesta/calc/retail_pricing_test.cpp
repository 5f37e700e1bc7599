#include <cmath>
#include <type_traits>
#include <utility>

#include "kesta/calc/pricing.h"
#include "tests/kesta/calc/pricing_fixture.h"

namespace office::kesta {
namespace {

// A step that is given the pricing as const reads the deal and cannot write it.
template <typename Given>
constexpr bool writesTheDeal = !std::is_const_v<std::remove_reference_t<decltype(std::declval<Given>().deal())>>;
static_assert(writesTheDeal<Pricing&> && !writesTheDeal<const Pricing&>);

using testing::ElementsAre;
using testing::IsEmpty;

/// 10,000 over 36 months at 12 %, which the annuity formula makes 332.1431 a month.
class RetailPricing : public PricingFixture {
protected:
    RetailPricing() {
        deal.CashPrice = 10'000_money;
        deal.Apr = 12;
        deal.Term = 36;
        deal.PmtDays = 30;
    }
};

TEST_F(RetailPricing, MonthlyPaymentIsTheTextbookAnnuityCutToCents) {
    deal.CashPrice = 23'456.78_money;
    for (const Single apr : {0.9F, 6.9F, 12.0F, 24.99F}) {
        for (const Integer term : {1, 12, 60, 84}) {
            deal.Apr = apr;
            deal.Term = term;
            price();
            const double rate = apr / 1200.0;
            const double growth = std::pow(1 + rate, term);
            const double exact = 23'456.78 * rate * growth / (growth - 1);
            EXPECT_NEAR(deal.MoPmt.toDouble(), exact - 0.005, 0.005) << apr << " % over " << term;
        }
    }
}

TEST_F(RetailPricing, OddDaysEarnSimpleInterest) {
    for (const auto& [days, payment] : {std::pair{45, 333.78_money}, {10, 329.93_money}}) {
        deal.PmtDays = static_cast<Integer>(days);
        price();
        EXPECT_EQ(deal.MoPmt, payment) << days;
    }
}

TEST_F(RetailPricing, EveryAmountFindsItsPlaceInTheTotals) {
    checks.chkTax = checks.chkTaxCrdt = settings.OptTaxSrv = true;
    deal.CashPrice = 14'000_money;
    deal.ExtrasAmt = 500_money;
    deal.TaxExtras = 200_money;
    deal.TradeAllow = 6'000_money;
    deal.Payoff = 2'500_money;
    deal.CashDown = 2'000_money;
    deal.Rebate = 750_money;
    deal.Pickup1 = 300_money;
    deal.Pickup2 = 150_money;
    deal.SrvCnt = 1'000_money;
    deal.LicFees = 40_money;
    deal.LuxTax = 10_money;
    deal.AdminFee = 90_money;
    deal.GAPAmt = 400_money;
    deal.OthInsPrem = 200_money;
    deal.TaxRate = 5;
    price();

    EXPECT_EQ(deal.SalesTax, 460_money);
    EXPECT_EQ(deal.NetSale, 7'800_money);
    EXPECT_EQ(deal.OthChg, 1'740_money);
    EXPECT_EQ(deal.AmtFin, 10'000_money);
    EXPECT_EQ(deal.TotPmts, 11'957.04_money);
    EXPECT_EQ(deal.FinChg, 1'957.04_money);
    EXPECT_EQ(deal.DeferredPr, 18'657.04_money);
}

TEST_F(RetailPricing, TypedTaxStandsAndComputedTaxIsNeverNegative) {
    deal.TaxRate = 5;
    deal.SalesTax = 123.45_money;
    price();
    EXPECT_EQ(deal.BaseAmtFin, 10'123.45_money);

    checks.chkTax = checks.chkTaxCrdt = true;
    deal.TradeAllow = 12'000_money;
    price();
    EXPECT_EQ(deal.SalesTax, 0_money);
}

TEST_F(RetailPricing, OnlyTypedPremiumsOnAMonthlyDealAreFinanced) {
    deal.LifePrem = 100_money;
    deal.AHPrem = 50_money;
    const Deal typed = deal;
    checks.chkInputPrem = true;
    price();
    EXPECT_EQ(deal.AmtFin, 10'150_money);
    EXPECT_EQ(deal.OthChg, 150_money);
    EXPECT_EQ(deal.MoPmt, 337.12_money);

    deal.PmtSched = 52;
    price();
    EXPECT_EQ(deal.AmtFin, 10'000_money);

    deal = typed;
    checks.chkInputPrem = false;
    price();
    EXPECT_EQ(deal.LifePrem + deal.AHPrem, 0_money);
    EXPECT_EQ(deal.AmtFin, 10'000_money);
}

TEST_F(RetailPricing, PickupInterestIsCutToDollarsForEachPickupThatHasADate) {
    const struct {
        const char* firstDate;
        const char* secondDate;
        Currency added;
    } cases[] = {
        {"04/14/2024", "05/14/2024", 0.7778_money},  // 9.86 and 19.73 make 28, over 36 payments.
        {"04/14/2024", "", 0.25_money},
        {"02/14/2024", "", -0.25_money},
        {"", "05/14/2024", 0_money},
    };
    checks.chkPPInt = true;
    deal.CashPrice = 12'000_money;
    deal.Pickup1 = deal.Pickup2 = 1'000_money;
    for (const bool typedPremiums : {false, true}) {
        checks.chkInputPrem = typedPremiums;
        for (const auto& pickups : cases) {
            deal.Pickup1Dt = pickups.firstDate;
            deal.Pickup2Dt = pickups.secondDate;
            price();
            EXPECT_EQ(deal.MoPmt, 332.14_money + pickups.added) << pickups.firstDate << ' ' << pickups.secondDate;
            EXPECT_THAT(messages, IsEmpty());
        }
    }
}

TEST_F(RetailPricing, AtZeroPercentThePriceCreepsUpUntilThePaymentsAddUp) {
    deal.Apr = 0;
    deal.Term = 3;
    for (const bool typedPremiums : {false, true}) {
        checks.chkInputPrem = typedPremiums;
        deal.CashPrice = 1'000_money;
        price();
        EXPECT_EQ(deal.CashPrice, 1'000.02_money);
        EXPECT_EQ(deal.MoPmt, 333.34_money);
        EXPECT_EQ(deal.FinChg, 0_money);
    }
}

TEST_F(RetailPricing, AZeroPercentDealThatNeverAddsUpKeepsItsPrice) {
    checks.chkTax = true;
    deal.CashPrice = 20'000_money;
    deal.LicFees = 44_money;
    deal.TaxRate = 5;
    deal.Apr = 0;
    deal.Term = 84;
    price();
    EXPECT_EQ(deal.CashPrice, 20'000_money);
    EXPECT_EQ(deal.AmtFin, 21'044_money);
    EXPECT_EQ(deal.MoPmt, 250.52_money);
    EXPECT_EQ(deal.TotPmts, 21'043.68_money);
    EXPECT_EQ(deal.FinChg, 0_money);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(RetailPricing, OtherSchedulesUseTheirOwnFactorsAndDays) {
    const struct {
        Integer perYear, term, days;
        Single apr;
        Currency payment;
        Integer settledDays, months;
    } cases[] = {
        {52, 104, 45, 12, 108.26_money, 30, 24},    // 10,000 / 92.367
        {26, 60, 14, 12, 191.18_money, 14, 28},     // 10,000 / 52.304
        {24, 48, 30, 0, 208.33_money, 30, 24},      // No cents are added to the price.
        {4, 12, 100, 12, 1004.6209_money, 90, 36},  // 10,000 / 9.954004
        {2, 10, 180, 12, 1358.6796_money, 180, 60}, {1, 5, 365, 12, 2774.0975_money, 365, 60},
        {4, 3, 105, 0, 3333.3333_money, 120, 10},
    };
    for (const auto& schedule : cases) {
        SCOPED_TRACE(testing::Message() << schedule.term << " payments, " << schedule.perYear << " a year");
        deal.PmtSched = schedule.perYear;
        deal.Term = schedule.term;
        deal.PmtDays = schedule.days;
        deal.Apr = schedule.apr;
        price();
        EXPECT_EQ(deal.MoPmt, schedule.payment);
        EXPECT_EQ(deal.PmtDays, schedule.settledDays);
        EXPECT_EQ(deal.CalcStat, schedule.months);
        EXPECT_EQ(deal.CashPrice, 10'000_money);
    }
}

TEST_F(RetailPricing, ARollTakesTheDaysAsTheyStand) {
    deal.PmtSched = 4;
    deal.Term = 12;
    deal.PmtDays = 200;
    EXPECT_EQ(price(CalcMode::Roll), ChangedEntries{});
    EXPECT_EQ(deal.MoPmt, 1041.5634_money);  // Two whole quarters and twenty odd days.
}

TEST_F(RetailPricing, ABuyRatePassKeepsTheSaleAndItsTax) {
    checks.chkTax = true;
    deal.TaxRate = 5;
    deal.NetSale = 9'000_money;
    deal.SalesTax = 1'000_money;
    price(CalcMode::BuyRate);
    EXPECT_EQ(deal.SalesTax, 1'000_money);
    EXPECT_EQ(deal.MoPmt, 332.14_money);
}

TEST_F(RetailPricing, NetLifeAndComputedAHArePricedMonthly) {
    deal.PmtSched = 52;
    deal.AHCd = "RFS";
    price();
    EXPECT_EQ(deal.MoPmt, 332.14_money);

    deal.LFCd = "NJ";
    deal.Balloon = 5'000_money;
    price();
    EXPECT_EQ(deal.MoPmt, 332.14_money);
    EXPECT_EQ(deal.Balloon, 0_money);
}

TEST_F(RetailPricing, AFailureClearsThePaymentWithoutMarkingTheDeal) {
    price();
    deal.CashPrice = deal.Payoff = 900'000'000'000'000_money;
    price();
    EXPECT_EQ(deal.MoPmt, 0_money);
    EXPECT_THAT(messages, ElementsAre(Message{"Overflow", "GROSS CALC", Icon::Critical}));
}

/// 25,000 over 48 months at 6 %, ending in 55 % of an MSRP of 30,000.
class BalloonPricing : public PricingFixture {
protected:
    BalloonPricing() {
        deal.CashPrice = 25'000_money;
        deal.Apr = 6;
        deal.Term = 48;
        deal.PmtDays = 30;
        deal.Msrp = 30'000_money;
        deal.BlnPct = 55;
        deal.BlnMileChg = 0.15_money;
        deal.Balloon = 1_money;
    }
};

TEST_F(BalloonPricing, ExcessMilesLowerTheBalloon) {
    const struct {
        Long driven, allowed;
        Currency balloon;
    } cases[] = {
        {1'500, 1'250, 14'700_money}, {18'000, 15'000, 14'700_money}, {1'000, 1'250, 16'500_money},
        {10'000, 500, 14'100_money},  {9'999, 500, 0_money},
    };
    for (const auto& miles : cases) {
        deal.BlnCustMiles = miles.driven;
        deal.BlnMaxMiles = miles.allowed;
        BalloonAmtCalc(deal, messages);
        EXPECT_EQ(deal.Balloon, miles.balloon) << miles.driven;
    }
    EXPECT_THAT(messages, IsEmpty());

    deal.Balloon = 1_money;
    deal.BlnCustMiles = 2'000'000'000;
    BalloonAmtCalc(deal, messages);
    EXPECT_EQ(deal.Balloon, 0_money);
    EXPECT_THAT(messages, ElementsAre(errorMessage("BALLOON AMT CALC", RuntimeError(ErrorCode::Overflow))));
}

TEST_F(BalloonPricing, RegularPaymentsRepayAllButTheDiscountedBalloon) {
    checks.chkPPInt = true;  // Without a pickup date.
    deal.CalcStat = 24;      // Left by another schedule.
    EXPECT_TRUE(price().Balloon);
    EXPECT_EQ(deal.MoPmt, 287.43_money);
    EXPECT_EQ(deal.TotPmts, 287.43_money * 47 + 16'500_money);
    EXPECT_EQ(deal.FinChg, 5'009.21_money);
    EXPECT_EQ(deal.CalcStat, 0);
}

TEST_F(BalloonPricing, OddDaysCountInEveryMode) {
    deal.PmtDays = 45;
    for (const CalcMode mode : {CalcMode::Full, CalcMode::Roll, CalcMode::BuyRate}) {
        price(mode);
        EXPECT_EQ(deal.MoPmt, 288.91_money);
    }
}

TEST_F(BalloonPricing, OnlyASinglePaymentIsTheWholeLoan) {
    deal.Apr = 0;
    price();
    EXPECT_EQ(deal.MoPmt, 180.85_money);  // 8,500 / 47
    EXPECT_EQ(deal.TotPmts, 24'999.95_money);
    EXPECT_EQ(deal.FinChg, 0_money);

    deal.Term = 1;
    price();
    EXPECT_EQ(deal.MoPmt, 25'000_money);
    EXPECT_EQ(deal.TotPmts, 25'000_money);
}

}  // namespace
}  // namespace office::kesta
