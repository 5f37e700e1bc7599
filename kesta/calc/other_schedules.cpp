// Retail deals whose payments are not monthly. They carry no premiums and no pickup interest, and at 0 % their price
// is not adjusted.

#include <algorithm>
#include <cmath>

#include "kesta/calc/pricing.h"
#include "kesta/calc/retail_steps.h"
#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

constexpr int daysPerYear = 365;

double periodicRate(const Deal& deal) {
    return deal.Apr / (100.0 * deal.PmtSched);
}

/// The months that `periods` of the deal's schedule and `extraMonths` make, to the nearest.
Integer contractMonths(const Deal& deal, std::int64_t periods, std::int64_t extraMonths = 0) {
    const auto months = divideToNearest(extraMonths * deal.PmtSched + periods * monthsPerYear, deal.PmtSched);
    return toInteger(static_cast<double>(months));
}

void totalPayments(Deal& deal) {
    deal.TotPmts = deal.MoPmt * deal.Term;
    dropPremiums(deal);
    totalAmountFinanced(deal);
    totalCostOfCredit(deal);
}

/// The lenders' tables give this factor to three places, and charge nothing for odd days.
double multiPaymentFactor(const Deal& deal) {
    if (deal.Apr == 0) return 0;
    const double rate = periodicRate(deal);
    const double annuity = (1 - power(1 + rate, -deal.Term)) / rate;
    return std::floor((annuity + 0.00005) * 1000 + 0.5) / 1000;
}

double toSixPlaces(double value) {
    return std::floor(value * 1'000'000 + 0.5) / 1'000'000;
}

bool isAnnual(const Deal& deal) {
    return deal.PmtSched == 1;
}

/// The ordinary annuity, moved by the whole periods and the odd days before the first payment.
double seasonalFactor(const Deal& deal) {
    if (deal.Apr == 0) return 0;
    const int periodDays = isAnnual(deal) ? daysPerYear : toLong(std::floor(12.0 / deal.PmtSched * daysPerMonth + 0.5));
    const auto wholePeriods = static_cast<int>(divideDown(deal.PmtDays, periodDays));
    const int oddDays = deal.PmtDays - periodDays * wholePeriods;

    const double rate = periodicRate(deal);
    const double annuity = toSixPlaces((1 - power(divide(1, 1 + rate), deal.Term)) / rate);
    return toSixPlaces(divide(annuity * power(1 + rate, 1 - wholePeriods), oddDaysGrowth(deal.Apr, oddDays)));
}

/// The first payment falls a whole number of months after the deal, or on an annual schedule exactly a year after.
void snapDaysToMonths(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (deal.PmtDays % daysPerMonth == 0) return;
    pricing.changed.PmtDays = true;
    if (isAnnual(deal) && deal.PmtDays == daysPerYear) return;
    deal.PmtDays = static_cast<Integer>(daysPerMonth * divideDown(deal.PmtDays + daysPerMonth / 2, daysPerMonth));
}

}  // namespace

void MultiPmtCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (pricing.mode == CalcMode::Full) {
        deal.Balloon = 0_money;
        deal.PmtDays = std::min<Integer>(deal.PmtDays, daysPerMonth);
        deal.CalcStat = contractMonths(deal, deal.Term);
    }
    priceSale(pricing);
    const double factor = multiPaymentFactor(deal);
    deal.MoPmt =
        factor != 0 ? cutToCents(deal.BaseAmtFin.toDouble() / factor) : shareCutToCents(deal.BaseAmtFin, deal.Term);
    totalPayments(deal);
}

void SeasonalCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (pricing.mode == CalcMode::Full) {
        deal.Balloon = 0_money;
        snapDaysToMonths(pricing);
        deal.CalcStat = contractMonths(deal, deal.Term - 1, divideDown(deal.PmtDays, daysPerMonth));
    }
    priceSale(pricing);
    const double factor = seasonalFactor(deal);
    // A seasonal payment keeps four decimals.
    deal.MoPmt = factor != 0 ? Currency::fromDouble(deal.BaseAmtFin.toDouble() / factor) : deal.BaseAmtFin / deal.Term;
    totalPayments(deal);
}

}  // namespace office::kesta
