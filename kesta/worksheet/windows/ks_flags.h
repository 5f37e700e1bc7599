#pragma once

#include "kesta/foundation/deal.h"
#include "kesta/foundation/dealer.h"
#include "kesta/foundation/settings.h"
#include "kesta/worksheet/companies.h"

namespace office::kesta {

inline constexpr char VerText[] = "VER8.06";

/// What the windows of one running deal desk share.
struct DeskState {
    Deal deal;
    Settings settings;
    Dealer dealer;

    /// The task for the next modal window, set just before it is shown; the store window may answer in it.
    char FormMode = ' ';
    /// The number of the last error that was shown.
    int ErrNum = 0;
    /// Whether the vehicle and trade tabs show their first vehicle or their second.
    bool ShowSale1 = false, ShowTrade1 = false;
    ToldDamage toldDamage;
};

/// Only windows reach for this; rules are handed what they need. `KSFlags = {}` gives a desk that has just started.
inline DeskState KSFlags;

}  // namespace office::kesta
