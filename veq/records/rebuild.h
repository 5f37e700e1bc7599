#pragma once

#include "platform/runtime/message.h"

namespace office::veq {

/// Repairs and compacts the inventory, which nobody may have open, and answers what to tell the user. Whatever fails,
/// the inventory stays whole and in its place.
Messages rebuildInventory();

}  // namespace office::veq
