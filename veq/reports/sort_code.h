#pragma once

// A sort code is what the user types to order a report: field names parted by commas, as in "Make, Model".

#include <optional>
#include <string>
#include <string_view>

#include "platform/database/selection.h"

namespace office::veq {

inline constexpr std::string_view standardSortCode = "StkNbr";
inline constexpr std::string_view sortCodeFile = ".\\VEQSORT.DAT";

/// The order that the code asks for. None unless every item is one of the seven sort fields; case and the blanks
/// before a name do not count.
std::optional<Order> CheckSortCode(std::string_view SortCd);

/// Raises for a file that is missing or empty.
std::string loadSortCode();
/// The code is saved as it stands, unchecked.
void saveSortCode(std::string_view SortCd);

}  // namespace office::veq
