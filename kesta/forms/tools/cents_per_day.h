#pragma once

#include <string>

#include "kesta/forms/tools/tool_texts.h"
#include "kesta/forms/tools/trial_pricing.h"

namespace office::kesta {

/// What the deal's protection costs for each day that it covers, in dollars, as it is shown and printed.
struct CentsPerDay {
    struct Cover {
        std::string withDisability, noDisability;
    };

    std::string lifeKind;  ///< "GROSS" or "NET".
    std::string months;
    Cover joint, single;
    std::string serviceTerms, service;
};

namespace cents_per_day_wording {
inline constexpr std::string_view title = "CENTS PER DAY";
inline constexpr std::string_view family = "FAMILY PROTECTION";
inline constexpr Wording months = {.after = "Month Coverage"};
inline constexpr std::string_view withDisability = "With/Disability";
inline constexpr std::string_view noDisability = "No Disability";
inline constexpr std::string_view joint = "Joint";
inline constexpr std::string_view single = "Single";
inline constexpr std::string_view service = "SERVICE PROTECTION";
}  // namespace cents_per_day_wording

/// Prices a copy of the deal under each of the four plans. A premium that covers no days counts as 0, with a message.
CentsPerDay CalcCPD(const Deal& deal, const TrialPricing& price, Messages& messages);

/// The sheet, as it goes to the printer.
std::string PrtCPD(const CentsPerDay& costs);

}  // namespace office::kesta
