#include "kesta/recap/recap_calc.h"

#include "tests/kesta/calc/pricing_fixture.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 20,000 at 10 % for 60 months: 424.94 a month, against 405.52 at the buy rate of 8 %.
class RetailRecap : public PricingFixture {
protected:
    RetailRecap() {
        deal.CashPrice = 20000_money;
        deal.Apr = 10;
        deal.BuyRate = 8;
        deal.Term = 60;
        deal.PmtDays = 30;
    }

    void calculate() {
        totalRetailExtras(deal);
        price();
        RecapCalc(deal, settings, checks, messages);
    }

    void addCostLine(int line, const char* range, Currency cost) {
        settings.RcpLines[line].Range = range;
        recap.CostLines[line] = {.Title = "ETCH", .Cost = cost};
    }

    RecapFigures& recap = deal.Recap;
};

TEST_F(RetailRecap, FinanceReserveFollowsTheLendersRuleAndThePercentage) {
    const struct {
        const char* code;
        Single apr, buyRate;
        Integer term;
        Single percent;
        Currency reserve;
    } cases[] = {
        {"", 10, 8, 60, 100, 1165.20_money},
        {"", 10, 8, 60, 0, 1165.20_money},
        {"", 8, 10, 60, 100, -1165.20_money},
        {"", 10, 0, 60, 100, 0_money},
        {"", 10, 10, 60, 100, 0_money},
        {"", 0, 8, 50, 100, 0_money},
        {"", 10, 0, 60, 5, 1000_money},
        {"", 10, 8, 60, 10, 2000_money},
        {"", 10, 8, 60, 10.5, 122.346_money},
        {"STD---SPB", 10, 8, 60, 100, 549.64_money},
        {"STD---GMC", 10, 8, 60, 100, 835.4528_money},
        {"GMC", 10, 8, 60, 100, 1165.20_money},
        {"STD---FIB", 10, 8, 60, 100, 815.64_money},
        {"STD---FIB", 10, 8, 61, 100, 711.87_money},
    };
    for (const auto& row : cases) {
        deal.FinCalcCd = row.code;
        deal.Apr = row.apr;
        deal.BuyRate = row.buyRate;
        deal.Term = row.term;
        recap.FinResPct = row.percent;
        calculate();
        EXPECT_EQ(recap.FinRes, row.reserve) << "case " << &row - cases;
        EXPECT_THAT(messages, IsEmpty());
    }
}

TEST_F(RetailRecap, BothRatesFinanceTheSameAmountAndTheDealIsLeftAsPriced) {
    // With the fees, tax and premiums this is the loan of 20,000 again.
    deal.CashPrice = 15000_money;
    deal.SrvCnt = 1000_money;
    deal.LicFees = deal.AdminFee = deal.LuxTax = deal.GAPAmt = deal.OthInsPrem = 300_money;
    deal.SalesTax = 1100_money;
    checks.chkInputPrem = true;
    deal.LFCd = "GS";
    deal.AHCd = "RFS";
    deal.LifePrem = 600_money;
    deal.AHPrem = 800_money;
    price();
    Deal priced = deal;

    RecapCalc(deal, settings, checks, messages);
    EXPECT_EQ(recap.FinRes, 1165.20_money);
    EXPECT_EQ(recap.LifeRes, 210_money);
    EXPECT_EQ(recap.AHRes, 280_money);
    EXPECT_EQ(recap.TotRes, 2655.20_money);
    priced.Recap = recap;
    EXPECT_TRUE(deal == priced);
}

TEST_F(RetailRecap, AddsUpCostsCommissionsAndProfit) {
    deal.BuyRate = 0;
    deal.TradeAllow = 5000_money;
    deal.Payoff = 1200_money;
    deal.CashDown = 1000_money;
    deal.Rebate = 500_money;
    deal.Pickup1 = deal.Pickup2 = 250_money;
    deal.SrvCnt = 900_money;
    deal.GAPAmt = 395_money;
    deal.Extras[1].Amt = "100";
    deal.Extras[2].Amt = "200";
    deal.Extras[4].Amt = "50";
    recap = {.Acv = 4500_money,
             .Invoice = 17000_money,
             .Pack = 300_money,
             .Comm1Pct = 25,
             .Comm2Pct = 2.5,
             .ASMPct = 5,
             .ASMComm = 40_money,
             .SrvCost = 400_money};
    recap.AddCosts[1].Amt = 75_money;
    recap.AddCosts[3].Amt = 25.01_money;
    addCostLine(1, "0103", 120_money);
    addCostLine(3, "0G0G", 150_money);
    calculate();

    EXPECT_EQ(overAllowance(deal, retailSide), 500_money);
    EXPECT_EQ(recap.RcpAmtX, 100.01_money);
    EXPECT_EQ(recap.TotCost, 17400.01_money);
    EXPECT_EQ(recap.CostLines[1].Res, 180_money);
    EXPECT_EQ(recap.CostLines[3].Res, 245_money);
    EXPECT_EQ(recap.TotRes, 925_money);
    // The price and row 4, less the over-allowance and the cost.
    EXPECT_EQ(recap.UnitPrft, 2149.99_money);
    EXPECT_EQ(recap.Comm1, 537.4975_money);
    EXPECT_EQ(recap.Comm2, 53.7498_money);
    EXPECT_EQ(recap.ASMComm, 40_money);
    EXPECT_EQ(recap.TotPrft, 2483.7427_money);
}

TEST_F(RetailRecap, TypedAmountsStandWhereTheirFlagIsOff) {
    recap = {.Invoice = 19000_money,
             .Comm1Pct = 10,
             .Comm2Pct = 10,
             .Comm1 = 1_money,
             .Comm2 = 2_money,
             .FinRes = 250_money,
             .CalcFlags = "10"};
    calculate();
    EXPECT_EQ(recap.Comm1, 100_money);
    EXPECT_EQ(recap.Comm2, 2_money);
    EXPECT_EQ(recap.TotPrft, 1148_money);
}

TEST_F(RetailRecap, ALineWithoutATitleEarnsNothing) {
    deal.BuyRate = 0;
    deal.Extras[1].Amt = "100";
    settings.RcpLines[1].Range = "0101";
    recap.CostLines[1] = {.Title = "  ", .Cost = 30_money, .Res = 999_money};
    calculate();
    EXPECT_EQ(recap.TotRes, 0_money);
    EXPECT_EQ(recap.UnitPrft, 20100_money);
}

TEST_F(RetailRecap, RowsOutsideTheTableAreSkippedAndReported) {
    deal.Extras[1].Amt = "100";
    deal.Extras[16].Amt = "7";
    addCostLine(1, "0001", 0_money);
    addCostLine(2, "0301", 10_money);
    calculate();
    EXPECT_EQ(recap.CostLines[1].Res, 100_money);
    EXPECT_EQ(recap.CostLines[2].Res, -10_money);
    EXPECT_THAT(messages, IsEmpty());

    addCostLine(3, "1618", 0_money);
    calculate();
    EXPECT_EQ(recap.CostLines[3].Res, 7_money);
    EXPECT_EQ(recap.UnitPrft, 20000_money);
    EXPECT_THAT(messages, ElementsAre(errorMessage("RECAP CALC", RuntimeError(ErrorCode::Subscript))));
}

/// A net capitalized cost of 27,500 and a residual of 15,000: each 0.001 of money factor costs 42.50 a month.
class LeaseRecap : public PricingFixture {
protected:
    LeaseRecap() {
        deal.FinMode = false;
        deal.LseMode = true;
        deal.CapCost = deal.LseMsrp = 30000_money;
        deal.LseResPct = 50;
        deal.LseTerm = 36;
        deal.LseRate = 0.003;
        deal.LseTradeAllow = 4000_money;
        deal.LseSrvCnt = 800_money;
        deal.LseGAPAmt = 400_money;
        deal.LseExtras[1].Amt = "100";
        deal.LseExtras[1].Tax = "1";
        deal.LseExtras[2].Amt = "200";
        LseExtrasCalc(deal, messages);
        price();
    }

    RecapFigures& recap = deal.LseRecap;
};

TEST_F(LeaseRecap, FinanceReserveIsTheExtraPaymentsOrAFlatFee) {
    const struct {
        double buyRate;
        Single percent;
        Currency reserve;
    } cases[] = {{0.002, 100, 1530_money}, {0.002, 70, 1071_money}, {0, 100, 0_money}, {0, 2, 550_money}};
    for (const auto& [buyRate, percent, reserve] : cases) {
        deal.LseBuyRate = buyRate;
        recap.FinResPct = percent;
        LseRecapCalc(deal, settings, checks, messages);
        EXPECT_EQ(recap.FinRes, reserve);
    }
}

TEST_F(LeaseRecap, WorksOnItsOwnVariablesWhicheverSideIsActive) {
    deal.FinMode = true;
    deal.LseMode = false;
    deal.LseBuyRate = 0.002;
    recap = {.Acv = 4200_money, .Invoice = 28000_money, .Pack = 250_money, .Comm1Pct = 20, .SrvCost = 300_money};
    settings.LseRcpLines[1].Range = "0202";
    settings.LseRcpLines[2].Range = "G";
    recap.CostLines[1] = {.Title = "ETCH", .Cost = 60_money};
    recap.CostLines[2] = {.Title = "GAP", .Cost = 150_money};
    Deal priced = deal;

    LseRecapCalc(deal, settings, checks, messages);
    EXPECT_EQ(recap.TotRes, 2420_money);
    EXPECT_EQ(recap.UnitPrft, 2050_money);
    EXPECT_EQ(recap.TotPrft, 4060_money);
    priced.LseRecap = recap;
    EXPECT_TRUE(deal == priced);
}

}  // namespace
}  // namespace office::kesta
