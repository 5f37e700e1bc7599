#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/message.h"
#include "veq/records/settings.h"

namespace office::veq {

inline constexpr std::string_view VerText = "VER8.07";

/// What the program's windows share for the whole run. Rules take what they need of it as arguments.
struct VeqMain {
    Settings settings;
    std::string TodayDate;  ///< "mm/dd/yyyy", as of the record window's opening.
};

VeqMain& veqMain();

/// Creates or upgrades the inventory and loads the settings. Answers the failures, none of which stops the program.
Messages startUp();

}  // namespace office::veq
