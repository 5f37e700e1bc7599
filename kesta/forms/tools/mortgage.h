#pragma once

// What a cash buyer would save by financing the vehicle and paying the cash into the mortgage.

#include <array>
#include <optional>
#include <string_view>

#include "kesta/foundation/deal.h"
#include "platform/runtime/message.h"

namespace office::kesta {

struct Mortgage {
    Currency MortBal;
    Currency MortRedBal;  ///< The balance less the retail deal's amount financed.
    Currency MortPmt;
    double MortRate = 0;  ///< A month's, as a fraction.

    bool isPaidOff() const { return MortBal <= 0_money && MortRedBal <= 0_money; }
};

Mortgage readMortgage(std::string_view balance, std::string_view payment, std::string_view yearlyPercent,
                      const Deal& deal);

/// A last part of a payment is not counted.
struct MortgagePayoff {
    int years = 0;
    int months = 0;
    Currency totalPaid;

    bool operator==(const MortgagePayoff&) const = default;
};

struct MortgageComparison {
    MortgagePayoff current, reduced;
    Currency mortgageSavings;
    Currency totalSavings;  ///< After the vehicle's finance charge.
};

/// None while the balance, payment or rate is 0; none, with a message, when the payment does not cover the interest.
std::optional<MortgageComparison> MortCalc(const Mortgage& mortgage, const Deal& deal, Messages& messages);

/// Twelve months of one schedule, which runs on below zero once it is paid off.
struct MortgageYear {
    struct Month {
        Currency balance;  ///< After the payment.
        Currency interest;
        Currency principal;
    };
    static constexpr int monthCount = 12;

    std::array<Month, monthCount> months;
    Currency principalPaid;
};

struct MortgageYears {
    MortgageYear current, reduced;
};

/// Pays a year of both schedules, and leaves the balances where that year ends.
MortgageYears MortByYear(Mortgage& mortgage);

}  // namespace office::kesta
