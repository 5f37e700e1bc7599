#pragma once

#include <vector>

#include "kesta/worksheet/windows/lease_screen.h"

namespace office::kesta {

/// The lease's Options menu: each fee is financed or paid up front, its label says which, and the menu offers the
/// other.
class FeeOptions {
public:
    FeeOptions(MenuItem& menu, LeaseScreen& lease);

    /// Brings the labels and the menu in line with the deal and the luxury-tax setting.
    void UpdateFeeCaps();

private:
    /// One of the two ways to pay a fee.
    struct Way {
        const char* itemName;
        const char* itemCaption;
        const char* label;
        const char* trap;
    };

    struct Choice {
        bool Deal::*flag;
        bool financed;
        const char* caption;
        MenuItem& item;
        Label& label;
    };

    void addFee(bool Deal::*flag, Label& label, const Way& financed, const Way& upFront);

    MenuItem& menu_;
    LeaseScreen& lease_;
    std::vector<Choice> choices_;
};

}  // namespace office::kesta
