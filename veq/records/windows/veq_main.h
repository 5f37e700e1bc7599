#pragma once

#include <string>
#include <string_view>

#include "veq/records/settings.h"

namespace office::veq {

inline constexpr std::string_view VerText = "VER8.07";

/// What the program's windows share for the whole run. Rules take what they need of it as arguments.
struct VeqMain {
    Settings settings;
    std::string TodayDate;  ///< "mm/dd/yyyy", as of the record window's opening.
};

VeqMain& veqMain();

}  // namespace office::veq
