#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "platform/runtime/progress.h"

namespace office::veq {

/// KarPower's export: a heading, then one vehicle to a line, in columns parted by commas and never quoted.
inline constexpr std::string_view karPowerFile = "..\\..\\BLUEBOOK\\KARPOWER.ASC";

/// Adds the vehicles that are not in stock as used ones, and gives the others their new wholesale value. The first
/// line that fails raises an error that names it; the lines before it stay saved, and reading them again does no harm.
/// Progress counts lines, without a total.
void ImportBluebook(Database& inventory, const Progress& progress);

}  // namespace office::veq
