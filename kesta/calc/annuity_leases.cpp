// The lessors that quote a yearly percentage and price the lease as an annuity paid in advance. Neither gives a
// trade tax credit.

#include "kesta/calc/lease_steps.h"

namespace office::kesta {
namespace {

double monthlyRate(const Deal& deal) {
    return deal.LseRate / 1200;
}

/// What `months` payments of one dollar, each at its month's end, are worth today.
double presentValueOfPayments(double rate, int months) {
    if (rate == 0 || months == 0) return months;
    const double growth = power(1 + rate, months);
    return divide(growth - 1, growth * rate);
}

/// "GMC" lessors discount the residual over one month more than the term.
Currency gmcPaymentWithTax(const Deal& deal, double taxFactor) {
    const double rate = monthlyRate(deal);
    const Currency residualToday =
        Currency::fromDouble(divide(deal.LseResidual.toDouble(), power(1 + rate, deal.LseTerm + 1)));
    const double factor = divide(presentValueOfPayments(rate, deal.LseTerm - 1) + 1, taxFactor);
    return Currency::fromDouble(divide((deal.LseCalcJ - residualToday).toDouble(), factor));
}

std::optional<ResidualFloor> frcFloor(const Deal& deal) {
    if (deal.LseVehUse == "P") return ResidualFloor{500_money, "RESIDUAL CALCULATED BELOW $500.00"};
    if (deal.LseVehUse != "C") return std::nullopt;
    return ResidualFloor{Currency::fromDouble(0.2 * deal.CapCost.toDouble()),
                         "RESIDUAL CALCULATED BELOW 20% OF THE CAP"};
}

Currency frcPayment(const Deal& deal) {
    const double rate = monthlyRate(deal);
    if (rate == 0) return (deal.LseCalcJ - deal.LseResidual) / deal.LseTerm;
    const double growth = power(1 + rate, deal.LseTerm);
    const Currency owedAtEnd = Currency::fromDouble(deal.LseCalcJ.toDouble() * growth) - deal.LseResidual;
    return Currency::fromDouble(divide(owedAtEnd.toDouble() * rate, (growth - 1) * (1 + rate)));
}

void totalLease(Pricing& pricing) {
    Deal& deal = pricing.deal();
    const Currency paymentWithTax = deal.LsePmt + deal.LseSalesTax;
    deal.LseCalcG = paymentWithTax * deal.LseTerm;
    SecDepCalc(deal, pricing.checks, paymentWithTax, pricing.messages);
}

}  // namespace

void GmacLseCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    prepareLease(pricing, {});
    // The tax is always computed, and both it and the payment keep four decimals.
    const double taxFactor = 1 + deal.LseTaxRate / 100.0;
    const Currency paymentWithTax = gmcPaymentWithTax(deal, taxFactor);
    deal.LsePmt = Currency::fromDouble(paymentWithTax.toDouble() / taxFactor);
    deal.LseSalesTax = paymentWithTax - deal.LsePmt;
    totalLease(pricing);
}

void FrcLseCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    prepareLease(pricing, {.floor = frcFloor(deal)});
    deal.LsePmt = frcPayment(deal).roundedToCents();
    taxLeasePayment(pricing);
    totalLease(pricing);
}

}  // namespace office::kesta
