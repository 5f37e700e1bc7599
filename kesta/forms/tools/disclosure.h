#pragma once

#include <array>
#include <string>

#include "kesta/forms/tools/tool_texts.h"

namespace office::kesta {

/// The deal on one page, as it is shown and printed.
struct Disclosure {
    struct Row {
        std::string caption;
        std::string figure;

        bool operator==(const Row&) const = default;
    };
    static constexpr int rowCount = 17;

    std::string title;
    std::array<Row, rowCount> rows;
    std::string lifePremium, disabilityPremium, company, payments, payment;
};

namespace disclosure_wording {
inline constexpr Wording lifePremium = {"Includes", "For Credit Life &"};
inline constexpr Wording disabilityPremium = {.after = "For Disability"};
inline constexpr Wording company = {"Financed At"};
inline constexpr Wording payments = {"For", "Months At"};
inline constexpr Wording payment = {.after = "Per Month"};
}  // namespace disclosure_wording

Disclosure disclosureOf(const Deal& deal);

/// The sheet, as it goes to the printer.
std::string PrtDisclosure(const Disclosure& disclosure);

}  // namespace office::kesta
