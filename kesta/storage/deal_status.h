#pragma once

#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/storage/deal_name.h"

namespace office::kesta {

/// Marks the deal recapped or finalized. Both status letters change; then its working file in the deal folder, or
/// failing that the one of the other status, takes the new extension. A deal that has no file there, or whose stock
/// number could not be a file's name, has nothing renamed.
///
/// `openFile` is the path that the desk remembers for the deal, and follows the rename if it names that file.
/// Raises when the rename fails, which leaves the files and `openFile` as they were.
void markDeal(Deal& deal, DealStatus status, std::string& openFile);

}  // namespace office::kesta
