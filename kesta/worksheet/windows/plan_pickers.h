#pragma once

#include <string>
#include <vector>

#include "kesta/foundation/deal_side.h"
#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {

/// The credit insurer and the life and A&H plans of one side of the deal. The screen decides what follows a pick.
class PlanPickers {
public:
    struct Names {
        const char* insurer;
        const char* addresses;
        const char* life;
        const char* ah;
        const char* ahTip;
        const char* lifeTrap;
        const char* ahTrap;
    };

    PlanPickers(ScreenGrid& grid, const Names& names, const DealSide& side);

    void offerInsurers(const std::vector<std::string>& entries);
    void offerLifePlans(bool withNetPlans);
    void offerAHPlans();

    /// Shows the deal's plan codes by their captions. An unknown code leaves its picker as it is.
    void UpdateLifeAH();
    /// Takes the insurer in the box into the deal, with the plans that follow from it.
    void UpdateLAHCo();

    ComboBox& insurer;
    ComboBox& life;
    ComboBox& ah;

private:
    ListBox& addresses_;  ///< Hidden; item by item with the insurers.
    const DealSide& side_;
};

}  // namespace office::kesta
