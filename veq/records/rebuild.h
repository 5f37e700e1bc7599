#pragma once

#include <optional>
#include <string>

#include "platform/runtime/message.h"

namespace office::veq {

/// Repairs and compacts the inventory, which nobody may have open, and answers what to tell the user. Whatever fails,
/// the inventory stays whole and in its place.
Messages rebuildInventory();

/// The copy that a rebuild which was cut short left, where it could not be finished with.
struct LeftCopy {
    /// What to tell the user of it.
    std::string words;
    /// It could not be read, and so may be the only file that holds the vehicles.
    bool unread = false;
};

/// Finishes what a rebuild that was cut short left, as the next rebuild does first. Answers nothing when that is done
/// or there was nothing to do; nor beside an inventory that is open elsewhere or cannot be opened, which says nothing
/// of the copy, nor beside one whose copy cannot be read now, which a later start or rebuild takes up again.
std::optional<LeftCopy> finishInterruptedRebuild();

}  // namespace office::veq
