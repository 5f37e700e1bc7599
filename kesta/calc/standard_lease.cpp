#include <algorithm>

#include "kesta/calc/lease_steps.h"
#include "kesta/calc/lessor_code.h"
#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

/// Anything higher is a percentage typed by mistake.
constexpr double highestMoneyFactor = 0.01;

/// A trade tax credit's length, counted in hundredths of a month so that it stays exact.
struct CreditMonths {
    std::int64_t hundredths = 0;

    std::int64_t whole() const { return divideDown(hundredths, 100); }
    std::int64_t begun() const { return divideDown(hundredths + 99, 100); }
    double total() const { return static_cast<double>(hundredths) / 100; }
    double fraction() const { return CreditMonths{hundredths - 100 * whole()}.total(); }
};

Currency moneyFactorPayment(const Deal& deal) {
    const Currency depreciation = deal.LseCalcJ - deal.LseResidual;
    const Currency rent = Currency::fromDouble((deal.LseCalcJ + deal.LseResidual).toDouble() * deal.LseRate);
    if (LessorCode(deal.LseCalcCd).hasRules("KEY"))
        return shareCutToCents(depreciation, deal.LseTerm) + rent.cutToCents();
    return shareRoundedToCents(depreciation, deal.LseTerm) + rent.roundedToCents();
}

Currency creditedTrade(const Deal& deal) {
    return std::min(deal.LseTradeAllow, deal.LsePayoff);
}

/// Taxes the payments less the trade, at a rate of four decimals on each payment.
void spreadTaxCredit(Deal& deal) {
    const Currency payments = deal.LsePmt * deal.LseTerm;
    if (creditedTrade(deal) <= 0_money || payments == 0_money) return;
    constexpr int rateScale = 10'000;
    const Currency totalTax = leaseTaxOn(deal, payments - creditedTrade(deal));
    const double rate = static_cast<double>(quotientRounded(totalTax * rateScale, payments)) / rateScale;
    deal.LseSalesTax = std::max(Currency::fromDouble(deal.LsePmt.toDouble() * rate), 0_money);
}

CreditMonths monthsCovered(const Deal& deal, Currency credit, Currency eachMonth) {
    const bool tradeQualifies = deal.LseTradeAllow > 0_money && deal.LseTradeAllow < deal.CapCost;
    if (!tradeQualifies || eachMonth == 0_money) return {};
    const std::int64_t term = deal.LseTerm;
    return {std::min(divideDown((credit * 100).units(), eachMonth.units()), 100 * term)};
}

CreditMonths monthsOfTax(const Deal& deal) {
    const Currency credit = percentOf(creditedTrade(deal), deal.LseTaxRate);
    return monthsCovered(deal, credit.roundedToCents(), deal.LseSalesTax);
}

CreditMonths monthsOfPayments(const Deal& deal) {
    const CreditMonths months = monthsCovered(deal, creditedTrade(deal), deal.LsePmt);
    // "TMC" lessors give the whole of a month that is begun.
    return LessorCode(deal.LseCalcCd).hasRules("TMC") ? CreditMonths{100 * months.begun()} : months;
}

/// Answers the months that are free of tax.
CreditMonths applyTaxCredit(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (!pricing.checks.chkLseTaxCrdt || deal.LseTaxRate <= 0) return {};
    switch (LessorCode(deal.LseCalcCd).taxCredit()) {
        case TaxCredit::MonthsOfTax: return monthsOfTax(deal);
        case TaxCredit::MonthsOfPayments: return monthsOfPayments(deal);
        case TaxCredit::Spread: spreadTaxCredit(deal); break;
        case TaxCredit::None: break;
    }
    return {};
}

void totalPayments(Deal& deal, CreditMonths taxFree) {
    deal.LseCalcRate1 = taxFree.total();
    deal.LseCalcRate2 = taxFree.fraction();
    const Currency taxedPayments = (deal.LsePmt + deal.LseSalesTax) * (deal.LseTerm - taxFree.begun());
    if (taxFree.hundredths == 0) {
        deal.LseCalcG = taxedPayments;
        return;
    }
    deal.LseCalcG = taxedPayments.roundedToCents() + (deal.LsePmt * taxFree.whole()).roundedToCents();
    if (taxFree.fraction() == 0) return;

    const Currency creditedTax = Currency::fromDouble(deal.LseSalesTax.toDouble() * taxFree.fraction());
    deal.LseCalcL = (deal.LseSalesTax - creditedTax).roundedToCents();
    deal.LseCalcG += (deal.LsePmt + deal.LseCalcL).roundedToCents();
}

}  // namespace

void StdLseCalc(Pricing& pricing) {
    Deal& deal = pricing.deal();
    if (deal.CapCost == 0_money) return;
    if (pricing.mode == CalcMode::Full && deal.LseRate > highestMoneyFactor) {
        deal.LseRate = 0;
        pricing.changed.LseRate = true;
    }
    prepareLease(pricing, {.financesLuxuryTax = !deal.LseCo.Name.starts_with("NISSAN")});
    deal.LsePmt = moneyFactorPayment(deal);
    taxLeasePayment(pricing);
    totalPayments(deal, applyTaxCredit(pricing));
    SecDepCalc(deal, pricing.checks, deal.LsePmt + deal.LseSalesTax, pricing.messages);
}

}  // namespace office::kesta
