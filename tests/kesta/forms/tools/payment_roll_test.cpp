#include "kesta/forms/tools/payment_roll.h"

#include "kesta/foundation/deal_side.h"
#include "tests/kesta/calc/pricing_fixture.h"

namespace office::kesta {
namespace {

using enum RollFigure;

class PaymentRoll : public PricingFixture {
protected:
    PaymentRoll() {
        deal.CashPrice = 20000_money;
        deal.Apr = 6;
        deal.Term = 60;
        deal.PmtDays = 30;
        price();
    }

    void lease(const char* lessor, double rate) {
        deal.LseMode = true;
        deal.FinMode = false;
        deal.LseCalcCd = lessor;
        deal.LseRate = rate;
        deal.CapCost = deal.LseMsrp = 30000_money;
        deal.LseResPct = 50;
        deal.LseTerm = 36;
        price();
    }

    std::optional<Deal> roll(RollFigure figure, Currency target) {
        const TrialPricing engine = trialPricing(settings, checks, CalcMode::Roll, messages);
        recalculations = 0;
        return RollCalc(deal, figure, target, [&](Deal& trial) {
            ++recalculations;
            engine(trial);
        });
    }

    int recalculations = 0;
};

TEST_F(PaymentRoll, TurnsBackWithASmallerStepAtEachCrossing) {
    deal.CashDown = 1000_money;
    deal.MoPmt = 300_money;
    std::vector<double> tried;
    RollCalc(deal, CashDown, 289.99_money, [&](Deal& trial) {
        tried.push_back(trial.CashDown.toDouble());
        trial.MoPmt = (300_money - (trial.CashDown - 1000_money) / 50).roundedToCents();
    });
    EXPECT_THAT(tried, testing::ElementsAre(1100, 1200, 1300, 1400, 1500, 1600, 1590, 1580, 1570, 1560, 1550, 1540,
                                            1530, 1520, 1510, 1500, 1501, 1500.9, 1500.8, 1500.7));
}

TEST_F(PaymentRoll, FinishesByCentsWhenThePaymentIsLeftTooHigh) {
    deal.CashPrice = 2000_money;
    deal.MoPmt = 400_money;
    const auto rolled = RollCalc(deal, Price, 380_money, [](Deal& trial) {
        trial.MoPmt = (400_money + (trial.CashPrice - 2000_money) * 37 / 100).roundedToCents();
    });
    EXPECT_EQ(rolled.value().CashPrice, 1945.95_money);
    EXPECT_EQ(rolled.value().MoPmt, 380_money);
}

// At 6 % over 60 months, loans from 18,103.95 to 18,104.46 cost 350.00 a month.
TEST_F(PaymentRoll, MovesEachRetailAmountTheRightWayEvenBelowZero) {
    const std::tuple<RollFigure, Currency Deal::*, double> cases[] = {{Price, &Deal::CashPrice, 18104.2},
                                                                      {TradeAllowance, &Deal::TradeAllow, 1895.8},
                                                                      {CashDown, &Deal::CashDown, 1895.8},
                                                                      {ServiceContract, &Deal::SrvCnt, -1895.8},
                                                                      {Pickups, &Deal::Pickup1, 1895.8}};
    for (const auto& [figure, amount, expected] : cases) {
        const Deal rolled = roll(figure, 350_money).value();
        EXPECT_EQ(rolled.MoPmt, 350_money);
        EXPECT_NEAR((rolled.*amount).toDouble(), expected, 0.27);
    }
}

TEST_F(PaymentRoll, KeepsTheSecondPickupWhileTheTotalExceedsIt) {
    deal.Pickup1 = deal.Pickup2 = 200_money;
    deal.MoPmt = 600_money;
    const auto pickupsFor = [&](Currency target) {
        const auto price = [](Deal& trial) { trial.MoPmt = 1000_money - trial.Pickup1 - trial.Pickup2; };
        const Deal rolled = RollCalc(deal, Pickups, target, price).value();
        return std::pair(rolled.Pickup1, rolled.Pickup2);
    };
    EXPECT_EQ(pickupsFor(500_money), std::pair(300_money, 200_money));
    EXPECT_EQ(pickupsFor(850_money), std::pair(150_money, 0_money));
}

TEST_F(PaymentRoll, StopsARateAtItsFirstCrossingByHundredths) {
    // 7.42 % costs 399.99 a month and 7.43 % costs 400.09.
    EXPECT_EQ(roll(Rate, 400_money).value().Apr, 7.43F);

    // 416.67 of depreciation, and the factor times 45,000.
    lease("STD", 0.00275);
    const Deal rolled = roll(Rate, 500_money).value();
    EXPECT_DOUBLE_EQ(rolled.LseRate, 0.001851);
    EXPECT_EQ(rolled.LsePmt, 499.97_money);
}

TEST_F(PaymentRoll, OnlyCutsTheFigureWhenThePaymentIsAlreadyMet) {
    deal.CashDown = 0.0099_money;
    EXPECT_EQ(roll(CashDown, 386.65_money).value().CashDown, 0_money);
    EXPECT_EQ(recalculations, 1);
}

TEST_F(PaymentRoll, GivesUpOnAPaymentThatCannotBeReached) {
    EXPECT_FALSE(roll(CashDown, 349.994_money));
    EXPECT_EQ(recalculations, 10'000);

    lease("STD", 0.00275);
    deal.CapCost = 0_money;
    EXPECT_FALSE(roll(CashDown, 300_money));
    EXPECT_EQ(recalculations, 1);
}

TEST_F(PaymentRoll, ReachesEveryCentOfAPaymentThatKeepsFourDecimals) {
    lease("GMC", 7.25);
    for (Currency target = 480_money; target < 480.4_money; target += 0.01_money) {
        EXPECT_NEAR(roll(CashDown, target).value().LsePmt.toDouble(), target.toDouble(), 0.005);
        EXPECT_NEAR(roll(Rate, target).value().LsePmt.toDouble(), target.toDouble(), 0.25);
    }
}

TEST_F(PaymentRoll, AtZeroPercentReachesEveryCentAndLetsThePriceCreepNoFurther) {
    deal.CashPrice = 18000_money;
    deal.Apr = 0;
    price();
    for (Currency target = 350_money; target < 350.4_money; target += 0.01_money) {
        EXPECT_EQ(roll(Price, target).value().CashPrice, target * 60);

        const Deal rolled = roll(CashDown, target - 100_money).value();
        EXPECT_EQ(rolled.MoPmt, target - 100_money);
        EXPECT_LT(rolled.CashPrice, 18000.60_money);
    }
}

}  // namespace
}  // namespace office::kesta
