#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/message.h"

namespace office::veq {

/// Repairs and compacts the inventory, which nobody may have open, and answers what to tell the user. Whatever fails,
/// the inventory stays whole and in its place.
Messages rebuildInventory();

/// The inventory compacted, before it takes the inventory's place.
inline constexpr std::string_view compactedCopy = "VEQDATAO.mdb";

/// Finishes what a rebuild that was cut short left, as the next rebuild does first, and answers what to tell the user
/// of a copy that it could not finish with. Answers nothing when that is done or there was nothing to do; nor beside an
/// inventory that is open elsewhere or cannot be opened, which says nothing of the copy, nor beside one whose copy
/// cannot be read now, which a later start or rebuild takes up again.
std::optional<std::string> finishInterruptedRebuild();

}  // namespace office::veq
