#include "kesta/forms/tools/mortgage.h"

namespace office::kesta {
namespace {

MortgageYear::Month payMonth(Currency balance, const Mortgage& mortgage) {
    const Currency interest = Currency::fromDouble(balance.toDouble() * mortgage.MortRate);
    const Currency principal = mortgage.MortPmt - interest;
    return {balance - principal, interest, principal};
}

/// None when the payment does not cover the interest. One that barely does overflows the count, which ends the search.
std::optional<MortgagePayoff> payOff(Currency balance, const Mortgage& mortgage) {
    Integer payments = 0;
    do {
        const MortgageYear::Month month = payMonth(balance, mortgage);
        if (month.principal <= 0_money) return std::nullopt;
        balance = month.balance;
        payments = toInteger(payments + 1);
    } while (balance > mortgage.MortPmt);
    return MortgagePayoff{.years = payments / MortgageYear::monthCount,
                          .months = payments % MortgageYear::monthCount,
                          .totalPaid = mortgage.MortPmt * payments};
}

MortgageYear payYear(Currency& balance, const Mortgage& mortgage) {
    MortgageYear year;
    for (MortgageYear::Month& month : year.months) {
        month = payMonth(balance, mortgage);
        balance = month.balance;
        year.principalPaid += month.principal;
    }
    return year;
}

}  // namespace

Mortgage readMortgage(std::string_view balance, std::string_view payment, std::string_view yearlyPercent,
                      const Deal& deal) {
    const Currency owed = Currency::fromText(balance);
    return {.MortBal = owed,
            .MortRedBal = owed - deal.AmtFin,
            .MortPmt = Currency::fromText(payment),
            .MortRate = Val(yearlyPercent) / 1200};
}

std::optional<MortgageComparison> MortCalc(const Mortgage& mortgage, const Deal& deal, Messages& messages) {
    if (mortgage.MortRate == 0 || mortgage.MortBal == 0_money || mortgage.MortPmt == 0_money) return std::nullopt;
    const auto current = payOff(mortgage.MortBal, mortgage);
    const auto reduced = current ? payOff(mortgage.MortRedBal, mortgage) : std::nullopt;
    if (!current || !reduced) {
        messages.push_back({"****** ERROR: Payment not sufficient to reduce mortgage"});
        return std::nullopt;
    }
    const Currency savings = current->totalPaid - reduced->totalPaid;
    return MortgageComparison{*current, *reduced, savings, savings - deal.FinChg};
}

MortgageYears MortByYear(Mortgage& mortgage) {
    return {payYear(mortgage.MortBal, mortgage), payYear(mortgage.MortRedBal, mortgage)};
}

}  // namespace office::kesta
