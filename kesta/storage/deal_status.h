#pragma once

#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"

namespace office::kesta {

/// Marks the deal recapped or finalized. Both status letters change; then the desk's own file of the deal, `ownFile`,
/// takes the new extension if it is in the deal folder under the deal's stock number and still as the desk kept it, and
/// `ownFile` follows it. Another deal's file, under the stock number since another desk stored it, keeps its name, as
/// does every file of a deal whose stock number could not be a file's name.
///
/// Raises when the rename fails, which leaves the files and `ownFile` as they were.
void markDeal(Deal& deal, DealStatus status, KeptFile& ownFile);

}  // namespace office::kesta
