#pragma once

// What a cash buyer would earn by financing the vehicle and putting the cash in the bank for the retail deal's term.

#include <optional>
#include <string>

#include "kesta/forms/tools/tool_texts.h"
#include "platform/runtime/message.h"

namespace office::kesta {

struct TimeValueInputs {
    Single TVMRate = 0;    ///< Percent a year.
    Integer TVMTimes = 0;  ///< How often a year the interest is compounded.
};

struct DepositGrowth {
    std::string grownDeposit, gain;
    std::string costOfFinancing;  ///< The finance charge less the gain.
};

/// The panel's texts as they stand.
struct TimeValuePage {
    std::string date, customer;
    std::string deposit, rate, times, years, financeCharge;
    DepositGrowth growth;
};

namespace time_value_wording {
inline constexpr std::string_view title = "TIME VALUE MONEY";
inline constexpr Wording customer = {"To"};
inline constexpr Wording deposit = {"If You Deposit"};
inline constexpr Wording rate = {"At", "% Interest"};
inline constexpr Wording times = {"Compounded", "Times Per Year"};
inline constexpr Wording years = {"For", "Years"};
inline constexpr Wording grownDeposit = {"You Would Have"};
inline constexpr Wording gain = {"For A Total Gain Of"};
inline constexpr Wording financeCharge = {"Your Finance Charge Is"};
inline constexpr Wording costOfFinancing = {"So Your Cost of The Financing Would Be"};
}  // namespace time_value_wording

/// A cash buyer would not have bought the credit insurance.
Currency TVMDeposit(const Deal& deal);

/// How the deal looks once its deposit has grown to `grownDeposit`.
DepositGrowth growthTo(Currency grownDeposit, const Deal& deal);

/// None while the rate, the count or the term is 0. A deposit that cannot be computed counts as 0, with a message.
std::optional<DepositGrowth> TimeValCalc(const TimeValueInputs& inputs, const Deal& deal, Messages& messages);

/// The sheet, as it goes to the printer.
std::string PrtTVM(const TimeValuePage& page);

}  // namespace office::kesta
