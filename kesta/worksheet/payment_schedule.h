#pragma once

#include <algorithm>
#include <string_view>

#include "platform/runtime/numbers.h"

namespace office::kesta {

struct PaymentType {
    std::string_view caption;
    Integer paymentsPerYear;
};

/// In the order in which they are offered.
inline constexpr PaymentType paymentTypes[] = {
    {"MONTHLY INVESTMENT", 12},   {"SEMI-MONTHLY INVESTMENT", 24}, {"WEEKLY INVESTMENT", 52},
    {"BI-WEEKLY INVESTMENT", 26}, {"ANNUAL INVESTMENT", 1},        {"SEMI-ANNUAL INVESTMENT", 2},
    {"QUARTERLY INVESTMENT", 4},
};

/// An unknown schedule reads as monthly.
constexpr std::string_view scheduleCaption(Integer paymentsPerYear) {
    const auto* type = std::ranges::find(paymentTypes, paymentsPerYear, &PaymentType::paymentsPerYear);
    return type == std::end(paymentTypes) ? paymentTypes[0].caption : type->caption;
}

}  // namespace office::kesta
