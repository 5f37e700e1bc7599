#pragma once

#include "platform/runtime/message.h"

namespace office::veq {

/// Repairs and compacts the inventory, which nobody may have open, and answers what to tell the user. Whatever fails,
/// the inventory stays whole and in its place.
Messages rebuildInventory();

/// Finishes what a rebuild that was cut short left, as the next rebuild does first. Raises when the inventory is open
/// elsewhere, or when it cannot be told which file holds it.
void finishInterruptedRebuild();

}  // namespace office::veq
