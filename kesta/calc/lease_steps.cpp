#include "kesta/calc/lease_steps.h"

#include <algorithm>

#include "kesta/calc/lessor_code.h"
#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

/// Yearly miles are cut by a month's shortfall at a time, and odd entries may never reach the floor at all.
constexpr int mostMileageCuts = 200;

struct LeaseFee {
    Currency Deal::*amount;
    bool Deal::*financed;
};

constexpr LeaseFee leaseFees[] = {
    {&Deal::LseLicFees, &Deal::LseRegFin},
    {&Deal::LseAdminFee, &Deal::LseDocFin},
    {&Deal::LseInitFee, &Deal::LseIFFin},
    {&Deal::LseLuxTax, &Deal::LseLuxFin},
};

Currency feesWhere(const Deal& deal, bool financed) {
    Currency total;
    for (const LeaseFee& fee : leaseFees) {
        if (deal.*fee.financed == financed) total += deal.*fee.amount;
    }
    return total;
}

Currency netCapitalizedCost(const Deal& deal, const LessorTerms& terms) {
    Currency cost = deal.CapCost + deal.LseTaxExtras + deal.LseExtrasAmt - deal.LseTradeAllow + deal.LsePayoff -
                    deal.LseCashDown - deal.LseRebate + deal.LseSrvCnt + deal.LseGAPAmt + financedLeaseFees(deal);
    if (deal.LseLuxFin && !terms.financesLuxuryTax) cost -= deal.LseLuxTax;
    return cost;
}

Currency excessMileageCharge(const Deal& deal) {
    const double term = deal.LseTerm;
    const double allowed = toLong(term * deal.LseMaxMiles);
    if (deal.LseCustMiles > mostMonthlyMiles)
        return Currency::fromDouble(deal.LseMileChg.toDouble() * (term / monthsPerYear * deal.LseCustMiles - allowed));
    return toLong(toLong(term * deal.LseCustMiles) - allowed) * deal.LseMileChg;
}

void priceResidual(Deal& deal) {
    deal.LseExcessChg = std::max(excessMileageCharge(deal), 0_money);
    deal.LseMaxLev = percentOf(deal.LseMsrp, deal.LseResPct);
    deal.LseDemoMlChg = LessorCode(deal.LseCalcCd).chargesDemoMiles()
                            ? Currency::fromDouble(double{deal.LseDemoChg} * deal.LseDemoMiles)
                            : 0_money;
    deal.LseResidual = deal.LseMaxLev - deal.LseExcessChg - deal.LseDemoMlChg;
}

Message ResAdjMsg(const ResidualFloor& floor) {
    return {std::string(floor.headline) +
            "\rCUSTOMER MILES HAVE BEEN REDUCED TO\rMINIMUM REQUIRED TO COMPLETE THIS LEASE"};
}

/// Fewer miles help only while some are charged for; after that the residual stands as it is.
void raiseResidualTo(const ResidualFloor& floor, Pricing& pricing) {
    Deal& deal = pricing.deal();
    for (int cuts = 0; cuts < mostMileageCuts; ++cuts) {
        if (deal.LseResidual >= floor.amount || deal.LseExcessChg == 0_money) return;
        const auto shortfallMiles = quotientRounded(floor.amount - deal.LseResidual, deal.LseMileChg);
        const auto monthlyCut = divideDown(shortfallMiles + deal.LseTerm / 2, deal.LseTerm) + 1;
        deal.LseCustMiles = toLong(static_cast<double>(deal.LseCustMiles - monthlyCut));
        pricing.changed.LseCustMiles = true;
        pricing.messages.push_back(ResAdjMsg(floor));
        priceResidual(deal);
    }
}

/// 43 for the first two years, and 30 for every further two that are begun.
Currency termCharge(int months) {
    return 43_money + 30_money * ((months - 1) / (2 * monthsPerYear));
}

void clearPremiumsAndTaxCredit(Deal& deal) {
    deal.LseCalcC = deal.LseCalcD = deal.LseCalcF = deal.LseCalcH = 0_money;
    deal.LseCalcRate1 = deal.LseCalcRate2 = 0;
    deal.LseCalcL = 0_money;
}

}  // namespace

void prepareLease(Pricing& pricing, const LessorTerms& terms) {
    Deal& deal = pricing.deal();
    deal.LseTerm = std::max<Integer>(deal.LseTerm, 1);
    clearPremiumsAndTaxCredit(deal);
    if (pricing.mode == CalcMode::BuyRate) return;

    deal.LseDownTax = leaseTaxOn(deal, deal.LseCashDown + deal.LseRebate);
    deal.LseCalcJ = netCapitalizedCost(deal, terms);
    priceResidual(deal);
    const bool residualEntered = deal.LseResPct > 0 && deal.LseMsrp > 0_money;
    if (pricing.mode == CalcMode::Full && residualEntered && terms.floor) raiseResidualTo(*terms.floor, pricing);
    deal.LseCalcB = termCharge(deal.LseTerm);
}

Currency leaseTaxOn(const Deal& deal, Currency amount) {
    return Currency::fromDouble(amount.toDouble() * deal.LseTaxRate * 0.01);
}

void taxLeasePayment(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (pricing.checks.chkLseTax) deal.LseSalesTax = leaseTaxOn(deal, deal.LsePmt).roundedToCents();
}

Currency financedLeaseFees(const Deal& deal) {
    return feesWhere(deal, /*financed=*/true);
}

Currency upfrontLeaseFees(const Deal& deal) {
    return feesWhere(deal, /*financed=*/false);
}

void SecDepCalc(Deal& deal, const DealChecks& checks, Currency payment, Messages& messages) {
    if (!checks.chkSecDep) return;
    const auto failure = failureOf([&] {
        const Currency step = Currency::fromWhole(LessorCode(deal.LseCalcCd).depositMultiple());
        deal.SecDep = step == 0_money ? step : step * divideDown((payment - 0.01_money).units(), step.units()) + step;
    });
    if (failure) messages.push_back(errorMessage("SEC DEP CALC", *failure));
}

}  // namespace office::kesta
