#include <algorithm>

#include "kesta/calc/pricing.h"
#include "kesta/calc/retail_steps.h"
#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

/// Sales tax can make the amount financed step over every total that divides evenly, so the search needs an end.
constexpr int mostPriceRaises = 1000;

/// The loan that payments of one dollar repay; 0 at 0 %.
double monthlyFactor(const Deal& deal) {
    const double apr = deal.Apr;
    if (apr == 0) return 0;
    const double rate = apr / 1200;
    // A first payment within a month makes this an annuity in advance, with all its days odd.
    const bool early = deal.PmtDays < daysPerMonth;
    const double lead = early ? 1 + rate : 1;
    const int oddDays = early ? deal.PmtDays : deal.PmtDays - daysPerMonth;
    return divide(lead * (1 - power(1 + rate, -deal.Term)) / rate, oddDaysGrowth(apr, oddDays));
}

/// Lenders expect the payment cut, not rounded, to cents.
Currency paymentWithInterest(const Pricing& pricing, Currency loan, double factor) {
    return cutToCents(divide(loan.toDouble(), factor)) + pickupInterestPerPayment(pricing);
}

void priceWithoutPremiums(Pricing& pricing) {
    Deal& deal = pricing.deal();
    priceSale(pricing);
    const double factor = monthlyFactor(deal);
    deal.MoPmt = factor != 0 ? paymentWithInterest(pricing, deal.BaseAmtFin, factor)
                             : shareRoundedToCents(deal.BaseAmtFin, deal.Term);
    deal.TotPmts = deal.MoPmt * deal.Term;
    dropPremiums(deal);
    totalAmountFinanced(deal);
}

void priceWithTypedPremiums(Pricing& pricing) {
    Deal& deal = pricing.deal();
    priceSale(pricing);
    const double factor = monthlyFactor(deal);
    const auto finance = [&](Currency loan) {
        deal.AmtFin = loan;
        deal.MoPmt = factor != 0 ? paymentWithInterest(pricing, loan, factor) : loan / deal.Term;
    };
    finance(deal.BaseAmtFin);
    // Where there is no payment there is no loan to insure.
    if (deal.MoPmt != 0_money) finance(deal.BaseAmtFin + deal.LifePrem + deal.AHPrem);
    deal.TotPmts = deal.MoPmt * deal.Term;
    totalOtherCharges(deal);
}

using PriceOnce = void (*)(Pricing&);

/// A 0 % contract must repay exactly what it finances, so the price creeps up by cents until the payments add up.
void evenOutPayments(Pricing& pricing, PriceOnce price) {
    Deal& deal = pricing.deal();
    const Currency agreedPrice = deal.CashPrice;
    for (int raises = 0; deal.AmtFin != deal.TotPmts; ++raises) {
        if (raises == mostPriceRaises) {
            deal.CashPrice = agreedPrice;
            price(pricing);
            return;
        }
        deal.CashPrice += 0.01_money;
        price(pricing);
    }
}

void priceMonthly(Pricing& pricing, PriceOnce price) {
    Deal& deal = pricing.deal();
    if (pricing.mode == CalcMode::Full) {
        deal.Balloon = 0_money;
        deal.CalcStat = 0;
    }
    price(pricing);
    if (deal.Apr == 0) evenOutPayments(pricing, price);
    totalCostOfCredit(deal);
}

}  // namespace

void GrossCalc(Pricing& pricing) {
    priceMonthly(pricing, priceWithoutPremiums);
}

void SpclCalc(Pricing& pricing) {
    if (pricing.mode == CalcMode::Full) pricing.deal().Term = std::max<Integer>(pricing.deal().Term, 1);
    priceMonthly(pricing, priceWithTypedPremiums);
}

}  // namespace office::kesta
