#include "kesta/calc/retail_steps.h"

#include <algorithm>
#include <cmath>

#include "kesta/calc/rounding.h"
#include "platform/runtime/date.h"

namespace office::kesta {
namespace {

/// Turns a yearly percentage into a daily rate.
constexpr double percentDaysPerYear = 36500;

Currency salesTax(const Pricing& pricing) {
    const Deal& deal = pricing.deal();
    const double rate = deal.TaxRate;
    Currency taxable = deal.CashPrice + deal.TaxExtras;
    if (pricing.checks.chkTaxCrdt) taxable -= deal.TradeAllow;

    Currency tax = std::max(Currency::fromDouble(taxable.toDouble() * rate / 100).roundedToCents(), 0_money);
    if (pricing.settings.OptTaxSrv) tax += roundedToCents(deal.SrvCnt.toDouble() * rate / 100);
    return std::max(tax, 0_money);
}

Currency feesAndProducts(const Deal& deal) {
    return deal.SrvCnt + deal.LicFees + deal.LuxTax + deal.AdminFee + deal.GAPAmt + deal.OthInsPrem;
}

/// In whole dollars; negative for a pickup that is due before the run date.
Currency pickupInterest(const Deal& deal, Currency amount, const std::string& dueDate) {
    const double days = Date::fromText(dueDate).daysSince(Date::fromText(deal.RunDate));
    return Currency::fromDouble(std::trunc(days * deal.Apr / percentDaysPerYear * amount.toDouble()));
}

}  // namespace

void priceSale(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (pricing.mode != CalcMode::BuyRate) {
        if (pricing.checks.chkTax) deal.SalesTax = salesTax(pricing);
        deal.NetSale = deal.CashPrice + deal.ExtrasAmt - deal.TradeAllow + deal.Payoff - deal.CashDown - deal.Rebate -
                       deal.Pickup1 - deal.Pickup2;
    }
    deal.BaseAmtFin = deal.NetSale + deal.SalesTax + feesAndProducts(deal);
}

Currency pickupInterestPerPayment(const Pricing& pricing) {
    const Deal& deal = pricing.deal();
    if (!pricing.checks.chkPPInt || isBlank(deal.Pickup1Dt)) return 0_money;
    Currency interest = pickupInterest(deal, deal.Pickup1, deal.Pickup1Dt);
    if (deal.Pickup2 > 0_money && !isBlank(deal.Pickup2Dt))
        interest += pickupInterest(deal, deal.Pickup2, deal.Pickup2Dt);
    return interest / deal.Term;
}

double oddDaysGrowth(double apr, int oddDays) {
    return 1 + apr * oddDays / percentDaysPerYear;
}

void dropPremiums(Deal& deal) {
    deal.LifePrem = deal.AHPrem = 0_money;
}

void totalOtherCharges(Deal& deal) {
    deal.OthChg = deal.LifePrem + deal.AHPrem + feesAndProducts(deal);
}

void totalAmountFinanced(Deal& deal) {
    totalOtherCharges(deal);
    deal.AmtFin = deal.NetSale + deal.OthChg + deal.SalesTax;
}

void totalDeferredPrice(Deal& deal) {
    deal.DeferredPr = deal.CashPrice + deal.OthChg + deal.FinChg + deal.SalesTax + deal.ExtrasAmt;
}

void totalCostOfCredit(Deal& deal) {
    deal.FinChg = deal.Apr == 0 ? 0_money : std::max(deal.TotPmts - deal.AmtFin, 0_money);
    totalDeferredPrice(deal);
}

}  // namespace office::kesta
