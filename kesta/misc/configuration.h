#pragma once

// Between the settings and the texts that the configuration panel shows and takes.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

/// A setting that is typed into a box.
using TypedSetting = std::variant<Integer Settings::*, Currency Settings::*, std::string Settings::*>;

std::string settingText(const Settings& settings, TypedSetting setting);
/// A text without a number gives 0. Raises, and leaves the setting as it was, when the number does not fit.
void storeSetting(Settings& settings, TypedSetting setting, std::string_view text);

/// "amount/rate", with decimals only where there are any.
std::string luxuryTaxText(const Settings& settings);

/// The halves of a cost line's range.
enum class RangeEnd { First, Last };

/// A row number, "G" for the GAP line, or nothing.
std::string rangeEndText(std::string_view range, RangeEnd end);
/// A row box takes a row of the add-on table, "G" or nothing, for the recap cannot sum a row that is not there.
/// Answers what to tell the user of any other text.
std::optional<std::string> rangeEndRefusal(std::string_view text);
/// A text that is neither "G" nor a number above 0 blanks its half.
void storeRangeEnd(std::string& range, RangeEnd end, std::string_view text);

/// Gives both sides of a deal the dealership's default fees, tax rate, pack and add-on rows.
void takeNewDefaults(Deal& deal, const Settings& settings, SkippedSteps& steps);

}  // namespace office::kesta
