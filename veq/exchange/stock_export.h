#pragma once

// Each export replaces its files whole, and raises when it cannot.

#include <string_view>

#include "platform/database/database.h"
#include "platform/runtime/progress.h"

namespace office::veq {

inline constexpr std::string_view textExportFile = ".\\VEQ.TXT";

/// One line for each vehicle that has a stock number. Its readers expect nothing to be escaped.
void exportAsText(const Database& inventory, const Progress& progress);
/// VEQ_DB.DBF and its index, for version 6.1 of the deal desk: one record for each vehicle that has a year. The pair is
/// always one export's: another user's export is waited for a few seconds, and then this one raises, writing nothing.
void exportInOldFormat(const Database& inventory, const Progress& progress);

}  // namespace office::veq
