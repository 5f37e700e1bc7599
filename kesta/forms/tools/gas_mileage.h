#pragma once

#include <optional>
#include <string>

#include "kesta/forms/tools/tool_texts.h"

namespace office::kesta {

struct GasInputs {
    Integer GasCurMPG = 0;  ///< Of the customer's present vehicle.
    Integer GasNewMPG = 0;  ///< Of the one being sold.
    Long GasMiles = 0;      ///< A year's.
    Currency GasPrice;      ///< A gallon's.
};

struct GasSavings {
    std::string yearly, overTerm;
    std::string effectivePayment;  ///< The payment less a month's saving.
};

/// The panel's texts as they stand.
struct GasMileagePage {
    std::string date, customer;
    std::string currentMileage, projectedMileage, miles, price;
    std::string months, quotedPayment;
    GasSavings savings;
};

namespace gas_wording {
inline constexpr std::string_view title = "GAS MILEAGE";
inline constexpr Wording customer = {"To:"};
inline constexpr Wording currentMileage = {"Current Mileage", "M.P.G"};
inline constexpr Wording projectedMileage = {"Projected Mileage", "M.P.G"};
inline constexpr Wording miles = {"Drive Per Year", "Miles"};
inline constexpr Wording price = {"Average Gas Cost", "Per Gallon"};
inline constexpr Wording yearlySaving = {"Gas Savings", "Per Year"};
inline constexpr Wording savingOverTerm = {"Total Gas Savings", "Over"};
inline constexpr Wording months = {.after = "Months"};
inline constexpr Wording quotedPayment = {"Quoted Monthly Payment"};
inline constexpr Wording effectivePayment = {"Effective Monthly Payment"};
}  // namespace gas_wording

/// Against the retail deal's term and payment. None until both mileages are known.
std::optional<GasSavings> GasMlCalc(const GasInputs& inputs, const Deal& deal);

/// The sheet, as it goes to the printer.
std::string PrtGasMl(const GasMileagePage& page);

}  // namespace office::kesta
