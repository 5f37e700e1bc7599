#pragma once

#include <array>
#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/deal_checks.h"

namespace office::kesta {

/// The texts of one side's life and A&H pickers.
struct PlanCaptions {
    std::string life, ah;

    bool operator==(const PlanCaptions&) const = default;
};

/// What a deal file holds: the deal, and those controls of the worksheet that have no place in it.
struct StoredDeal {
    Deal deal;
    DealChecks checks;
    PlanCaptions retailPlans, leasePlans;
    std::array<std::string, 14> txtCarIns;

    bool operator==(const StoredDeal&) const = default;
};

}  // namespace office::kesta
