#include <algorithm>

#include "kesta/calc/pricing.h"
#include "kesta/calc/retail_steps.h"
#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

Long milesOverTerm(Long miles, Integer term) {
    const std::int64_t product = std::int64_t{term} * miles;
    return toLong(static_cast<double>(miles > mostMonthlyMiles ? divideToNearest(product, monthsPerYear) : product));
}

Currency excessMileageCharge(const Deal& deal) {
    const double driven = milesOverTerm(deal.BlnCustMiles, deal.Term);
    const Long excessMiles = toLong(driven - milesOverTerm(deal.BlnMaxMiles, deal.Term));
    return std::max(excessMiles * deal.BlnMileChg, 0_money);
}

/// What the regular payments must repay: the loan and its odd-day interest, less what the balloon is worth today.
Currency amountToAmortize(const Deal& deal, double rate) {
    const int oddDays = std::max(deal.PmtDays - daysPerMonth, 0);
    const double balloonToday = deal.Balloon.toDouble() * power(1 + rate, -deal.Term);
    const double oddDayInterest = deal.AmtFin.toDouble() * deal.Apr / 100 * oddDays / 365;
    return deal.AmtFin - Currency::fromDouble(balloonToday) + Currency::fromDouble(oddDayInterest);
}

Currency regularPayment(const Deal& deal) {
    const double rate = deal.Apr / 1200.0;
    const Currency amount = amountToAmortize(deal, rate);
    const int payments = deal.Term - 1;
    if (payments == 0) return amount.cutToCents();
    if (deal.Apr == 0) return shareCutToCents(amount, payments);
    return cutToCents(amount.toDouble() * divide(rate, 1 - power(1 + rate, -payments)));
}

}  // namespace

void BalloonAmtCalc(Deal& deal, Messages& messages) {
    SkippedSteps steps;
    steps.attempt([&] { deal.MaxBln = Currency::fromDouble(deal.Msrp.toDouble() * deal.BlnPct / 100); });
    steps.attempt([&] { deal.BlnExcessChg = excessMileageCharge(deal); });
    steps.attempt([&] { deal.Balloon = std::max(deal.MaxBln - deal.BlnExcessChg, 0_money); });
    if (!steps.lastFailure()) return;
    messages.push_back(errorMessage("BALLOON AMT CALC", *steps.lastFailure()));
    deal.Balloon = 0_money;
}

void BalloonMPCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (pricing.mode == CalcMode::Full) {
        deal.Term = std::max<Integer>(deal.Term, 1);
        deal.CalcStat = 0;
        BalloonAmtCalc(deal, pricing.messages);
        pricing.changed.Balloon = true;
    }
    priceSale(pricing);
    deal.BlnCalcA = deal.BlnCalcB = 0_money;
    dropPremiums(deal);
    totalAmountFinanced(deal);

    deal.MoPmt = regularPayment(deal) + pickupInterestPerPayment(pricing);
    deal.TotPmts = deal.MoPmt * (deal.Term - 1) + deal.Balloon;
    deal.FinChg = std::max(deal.TotPmts - deal.AmtFin, 0_money);
    // A single payment that earns no interest is simply the whole loan.
    if (deal.Term == 1 && deal.FinChg == 0_money) deal.MoPmt = deal.TotPmts = deal.AmtFin;
    totalDeferredPrice(deal);
}

}  // namespace office::kesta
