#include "kesta/forms/tools/cents_per_day.h"
#include "kesta/forms/tools/disclosure.h"
#include "kesta/forms/tools/gas_mileage.h"
#include "kesta/forms/tools/mortgage.h"
#include "kesta/forms/tools/time_value.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::Optional;

std::string figuresOf(const Disclosure& disclosure) {
    std::vector<std::string> figures;
    for (const auto& row : disclosure.rows) figures.push_back(row.figure);
    return join(figures, " ");
}

TEST(Disclosure, LeavesTheTradeOutOfARetailTotalDown) {
    Deal deal;
    deal.ExtrasAmt = 300_money;
    deal.AdminFee = 50_money;
    deal.CashDown = 1000_money;
    deal.Rebate = 200_money;
    deal.Pickup1 = 30_money;
    deal.Pickup2 = 4_money;
    deal.TradeAllow = 5000_money;
    deal.Payoff = 600_money;
    EXPECT_THAT(figuresOf(disclosureOf(deal)),
                testing::StartsWith("0.00 350.00 0.00 1200.00 34.00 5000.00 600.00 1234.00 "));
}

TEST(Disclosure, CountsOnlyFinancedFeesAndTheLaterPaymentsOfALease) {
    Deal deal;
    deal.LseMode = deal.LseIFFin = true;
    deal.CapCost = 30000_money;
    deal.LseTaxExtras = 100_money;
    deal.LseExtrasAmt = 20_money;
    deal.LseAdminFee = 3_money;
    deal.LseCashDown = 1000_money;
    deal.LseRebate = 500_money;
    deal.LseTradeAllow = 2000_money;
    deal.LsePayoff = 4000_money;
    deal.LseInitFee = 495_money;
    deal.LseLuxTax = 70_money;
    deal.LseLicFees = 80_money;
    deal.LseCalcJ = 31000_money;
    deal.LseCalcH = 9_money;
    deal.LseRate = 0.00245;
    deal.LseTerm = 36;
    deal.LsePmt = 500_money;
    deal.LseSalesTax = 30_money;

    const Disclosure lease = disclosureOf(deal);
    EXPECT_EQ(
        figuresOf(lease),
        "30000.00 120.00 1500.00 2000.00 4000.00 -500.00 495.00 0.00 0.00 0.00 31000.00 31009.00 0.00245 0.00 0.00 "
        "30.00 0.00");
    EXPECT_EQ(lease.payments + " " + lease.payment, "35 530.00");

    deal.LseIFFin = false;
    deal.LseDocFin = deal.LseLuxFin = deal.LseRegFin = true;
    deal.LseCalcCd = "FRCNY";
    deal.LseRate = 5.9;
    EXPECT_THAT(figuresOf(disclosureOf(deal)), testing::MatchesRegex("30000.00 123.00 .* 0.00 70.00 80.00 .* 5.90 .*"));
}

/// Life costs 1,825 single and twice that joint; disability adds 365.
class CentsPerDayRule : public testing::Test {
protected:
    CentsPerDayRule() {
        deal.LFCd = deal.LseLFCd = noLifePlan;
        deal.AHCd = deal.LseAHCd = noAHPlan;
        deal.Term = 60;
    }

    CentsPerDay costs() {
        const auto price = [this](Deal& trial) {
            const std::string life = trial.LseMode ? trial.LseLFCd : trial.LFCd;
            const std::string disability = trial.LseMode ? trial.LseAHCd : trial.AHCd;
            plansPriced.push_back(life + "/" + disability);
            const Currency lifePremium = life.ends_with('J') ? 3650_money : 1825_money;
            const Currency ahPremium = disability == noAHPlan ? 0_money : 365_money;
            (trial.LseMode ? trial.LseCalcD : trial.LifePrem) = lifePremium;
            (trial.LseMode ? trial.LseCalcH : trial.AHPrem) = trial.LseMode ? lifePremium + ahPremium : ahPremium;
        };
        return CalcCPD(deal, price, messages);
    }

    Deal deal;
    Messages messages;
    std::vector<std::string> plansPriced;
};

TEST_F(CentsPerDayRule, SpreadsEachPlanOverTheTerm) {
    deal.SrvCnt = 730_money;
    deal.SrvTerms = "12 MO./12000 Mi.";
    deal.SrvMonths = "12 MO.";
    EXPECT_THAT(costs(), FieldsAre("GROSS", "60", FieldsAre("2.20", "2.00"), FieldsAre("1.20", "1.00"),
                                   "12 MO./12000 Mi.", "2.00"));
    EXPECT_THAT(plansPriced, ElementsAre("NJ/RFS", "NJ/NNN", "NS/RFS", "NS/NNN"));

    deal.Term = 0;
    deal.SrvMonths = "NONE";
    EXPECT_THAT(costs(),
                FieldsAre("GROSS", "0", FieldsAre("0.00", "0.00"), FieldsAre("0.00", "0.00"), testing::_, "0.00"));
    EXPECT_THAT(messages, ElementsAre());
}

TEST_F(CentsPerDayRule, SpreadsLevelLifeAndDisabilityOverTheirOwnTerms) {
    deal.LevelLife = true;
    deal.LifeTerm = 30;
    deal.AHTerm = 12;
    EXPECT_THAT(costs(), FieldsAre("NET", "30", FieldsAre("5.00", "4.00"), FieldsAre("3.00", "2.00"), "", "0.00"));

    deal.AHTerm = 0;
    EXPECT_THAT(costs().single, FieldsAre("2.00", "2.00"));
    EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "TOOLS CALC CPD")));
}

TEST_F(CentsPerDayRule, TakesALeasesOwnTermPlansAndServiceContract) {
    deal.LseMode = true;
    deal.LseTerm = 24;
    deal.LseLFCd = "GS";
    deal.LseAHCd = "EFJ";
    deal.LseSrvTerms = "36 MO./36000 Mi.";
    deal.LseSrvCnt = 1095_money;
    deal.SrvCnt = 5000_money;
    deal.SrvMonths = "12 MO.";
    EXPECT_THAT(costs(), FieldsAre("GROSS", "24", FieldsAre("5.50", "5.00"), FieldsAre("3.00", "2.50"),
                                   "36 MO./36000 Mi.", "1.00"));
    EXPECT_THAT(plansPriced, ElementsAre("GJ/EFJ", "GJ/NNN", "GS/EFJ", "GS/NNN"));
}

TEST(GasMileage, SetsTheSavingAgainstThePayment) {
    Deal deal;
    deal.Term = 60;
    deal.MoPmt = 400_money;
    EXPECT_THAT(GasMlCalc({20, 30, 15000, 1.5_money}, deal), Optional(FieldsAre("$375.00", "$1,875.00", "$368.75")));
    EXPECT_THAT(GasMlCalc({30, 20, 15000, 1.5_money}, deal), Optional(FieldsAre("-$375.00", "-$1,875.00", "$431.25")));
    EXPECT_THAT(GasMlCalc({20, 30}, deal), Optional(FieldsAre("$0.00", "$0.00", "$400.00")));
    EXPECT_FALSE(GasMlCalc({20, 0, 15000, 1.5_money}, deal));
}

TEST(TimeValue, CompoundsTheLoanWithoutItsPremiums) {
    Deal deal;
    deal.AmtFin = 10700_money;
    deal.LifePrem = 300_money;
    deal.AHPrem = 400_money;
    deal.FinChg = 3000_money;
    deal.Term = 48;
    Messages messages;
    EXPECT_THAT(TimeValCalc({6, 12}, deal, messages), Optional(FieldsAre("$12,704.89", "$2,704.89", "$295.11")));
    EXPECT_FALSE(TimeValCalc({6, 0}, deal, messages));
    deal.Term = 30;
    EXPECT_THAT(TimeValCalc({21, 1}, deal, messages), Optional(FieldsAre("$16,105.10", "$6,105.10", "-$3,105.10")));
    EXPECT_THAT(messages, ElementsAre());

    EXPECT_THAT(TimeValCalc({-300, 1}, deal, messages), Optional(FieldsAre("$0.00", "-$10,000.00", "$13,000.00")));
    EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "TOOLS TIME VAL CALC")));
}

class MortgageRule : public testing::Test {
protected:
    MortgageRule() {
        deal.AmtFin = 20000_money;
        deal.FinChg = 3000_money;
    }

    std::optional<MortgageComparison> compare(const char* balance, const char* payment, const char* rate) {
        return MortCalc(readMortgage(balance, payment, rate, deal), deal, messages);
    }

    Deal deal;
    Messages messages;
};

TEST_F(MortgageRule, CountsWholePaymentsOnly) {
    EXPECT_THAT(
        compare("100000", "1000", "6"),
        Optional(FieldsAre(FieldsAre(11, 6, 138000_money), FieldsAre(8, 6, 102000_money), 36000_money, 33000_money)));
    EXPECT_THAT(compare("1000", "600", "12"),
                Optional(FieldsAre(FieldsAre(0, 1, 600_money), FieldsAre(0, 1, 600_money), 0_money, -3000_money)));
}

TEST_F(MortgageRule, RefusesAPaymentThatWouldNeverEnd) {
    EXPECT_FALSE(compare("100000", "1000", ""));
    EXPECT_THAT(messages, ElementsAre());
    EXPECT_FALSE(compare("100000", "500", "6"));
    EXPECT_THAT(messages, ElementsAre(Message{"****** ERROR: Payment not sufficient to reduce mortgage"}));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { compare("999999999", ".0001", ".000000000001"); }));
}

TEST_F(MortgageRule, RunsEachScheduleOnPastItsPayoff) {
    Mortgage mortgage = readMortgage("21000", "600", "12", deal);
    const auto [current, reduced] = MortByYear(mortgage);
    EXPECT_THAT(current.months[0], FieldsAre(20610_money, 210_money, 390_money));
    EXPECT_THAT(reduced.months[2], FieldsAre(-787.759_money, -1.859_money, 601.859_money));
    EXPECT_EQ(mortgage.MortBal, 21000_money - current.principalPaid);
    EXPECT_FALSE(mortgage.isPaidOff());
}

}  // namespace
}  // namespace office::kesta
