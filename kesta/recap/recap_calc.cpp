#include "kesta/recap/recap_calc.h"

#include "kesta/calc/rounding.h"
#include "kesta/recap/calc_flags.h"
#include "kesta/recap/deal_figures.h"
#include "kesta/recap/finance_reserve.h"

namespace office::kesta {
namespace {

/// The dealer's share of credit-life and A&H premiums.
constexpr Single premiumReserveRate = 0.35F;

/// Where the two recaps differ in more than their variables.
struct RecapRules {
    const DealSide& side;
    const char* errorTitle;
    Currency (*financeReserve)(const Deal&, const Settings&, const DealChecks&, Messages&);
    Currency (*lifePremium)(const Deal&);
    Currency Deal::*ahPremium;
    /// What the unit and its add-ons bring in besides the trades.
    Currency (*proceeds)(const Deal&);
};

constexpr RecapRules retailRules = {
    .side = retailSide,
    .errorTitle = "RECAP CALC",
    .financeReserve = retailFinanceReserve,
    .lifePremium = [](const Deal& deal) { return deal.LifePrem; },
    .ahPremium = &Deal::AHPrem,
    .proceeds = [](const Deal& deal) { return moneyDown(deal) + deal.NetSale - deal.Payoff; },
};

constexpr RecapRules leaseRules = {
    .side = leaseSide,
    .errorTitle = "LSE RECAP CALC",
    .financeReserve = leaseFinanceReserve,
    .lifePremium = leaseLifePremium,
    .ahPremium = &Deal::LseCalcC,
    .proceeds = leaseTradeDifference,
};

template <typename Lines, typename Line>
Currency totalOf(const Lines& lines, Currency Line::*amount) {
    Currency total;
    for (const Line& line : lines) total += line.*amount;
    return total;
}

class RecapCalculation {
public:
    RecapCalculation(const RecapRules& rules, Deal& deal, const Settings& settings)
        : rules_(rules), side_(rules.side), deal_(deal), settings_(settings), recap_(deal.*side_.Recap) {}

    void run(const DealChecks& checks, Messages& messages) {
        if (isComputed(CalcFlag::FinRes, recap_))
            steps_.attempt([&] { recap_.FinRes = rules_.financeReserve(deal_, settings_, checks, messages); });
        steps_.attempt([&] { totalCosts(); });
        steps_.attempt([&] { reservePremiums(); });
        steps_.attempt([&] { recap_.SrvRes = deal_.*side_.SrvCnt - recap_.SrvCost; });
        for (int line = 1; line <= costLineCount; ++line) steps_.attempt([&] { reserveCostLine(line); });
        steps_.attempt([&] { totalReserves(); });
        steps_.attempt([&] { recap_.UnitPrft = unitProfit(); });
        payCommission(CalcFlag::Comm1, recap_.Comm1Pct, recap_.Comm1);
        payCommission(CalcFlag::Comm2, recap_.Comm2Pct, recap_.Comm2);
        steps_.attempt([&] { recap_.TotPrft = recap_.UnitPrft + recap_.TotRes - (recap_.Comm1 + recap_.Comm2); });
        if (steps_.lastFailure()) messages.push_back(errorMessage(rules_.errorTitle, *steps_.lastFailure()));
    }

private:
    void totalCosts() {
        recap_.RcpAmtX = totalOf(recap_.AddCosts, &AddCostLine::Amt);
        recap_.TotCost = recap_.Invoice + recap_.RcpAmtX + recap_.Pack;
    }

    void reservePremiums() {
        recap_.LifeResRate = recap_.AHResRate = premiumReserveRate;
        recap_.LifeRes = Currency::fromDouble(rules_.lifePremium(deal_).toDouble() * recap_.LifeResRate);
        recap_.AHRes = Currency::fromDouble((deal_.*rules_.ahPremium).toDouble() * recap_.AHResRate);
    }

    void reserveCostLine(int number) {
        CostLine& line = recap_.CostLines[number];
        const std::string& range = (settings_.*side_.RcpLines)[number].Range;
        if (!isInUse(line)) {
            line.Res = 0_money;
        } else if (contains(range, "G")) {
            line.Res = deal_.*side_.GAPAmt - line.Cost;
        } else {
            const Currency sales = addOnsIn(range);
            soldByCostLines_ += sales;
            line.Res = sales - line.Cost;
        }
    }

    /// Row 0, which a blank range names, holds nothing.
    Currency addOnsIn(std::string_view range) {
        Currency total;
        const int last = toInteger(Val(right(range, 2)));
        for (int row = toInteger(Val(left(range, 2))); row <= last; ++row) {
            if (row != 0) steps_.attempt([&] { total += (deal_.*side_.Extras)[row].amount(); });
        }
        return total;
    }

    void totalReserves() {
        recap_.TotRes =
            recap_.FinRes + recap_.LifeRes + recap_.AHRes + recap_.SrvRes + totalOf(recap_.CostLines, &CostLine::Res);
    }

    /// Add-ons that a cost line sells count in its reserve instead.
    Currency unitProfit() const { return rules_.proceeds(deal_) + recap_.Acv - recap_.TotCost - soldByCostLines_; }

    void payCommission(CalcFlag flag, Single percent, Currency& commission) {
        if (isComputed(flag, recap_)) steps_.attempt([&] { commission = percentOf(recap_.UnitPrft, percent); });
    }

    const RecapRules& rules_;
    const DealSide& side_;
    const Deal& deal_;
    const Settings& settings_;
    RecapFigures& recap_;
    Currency soldByCostLines_;
    SkippedSteps steps_;
};

}  // namespace

void RecapCalc(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages) {
    RecapCalculation(retailRules, deal, settings).run(checks, messages);
}

void LseRecapCalc(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages) {
    RecapCalculation(leaseRules, deal, settings).run(checks, messages);
}

void recapActiveSide(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages) {
    (deal.LseMode ? LseRecapCalc : RecapCalc)(deal, settings, checks, messages);
}

Currency overAllowance(const Deal& deal, const DealSide& side) {
    return deal.*side.TradeAllow - (deal.*side.Recap).Acv;
}

}  // namespace office::kesta
