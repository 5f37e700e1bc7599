#pragma once

// Storing, recalling and deleting deals: the file, its status and its index row together.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/settings.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/stored_deal.h"
#include "platform/runtime/date.h"
#include "platform/runtime/message.h"

namespace office::kesta {

inline constexpr char storeTitle[] = "S/R - STORE CMD";

/// Makes `name` the one file of its stock number, and answers the deal with that stock number and status. Raises, and
/// changes nothing, when the file cannot be written; what fails after that gives a message.
Deal storeDeal(StoredDeal stored, const DealName& name, Messages& messages);

/// storeDeal in steps, for a store that must come about together with another change. The deal as `name` stores it.
/// Raises for a name that can name no file.
StoredDeal readyToStore(StoredDeal stored, const DealName& name);
/// Makes `name` the one file of its stock number, as storeDeal does, and leaves the pending index as it is.
void writeDeal(const StoredDeal& stored, const DealName& name, Messages& messages);

/// Where a command that stores the deal by itself puts it: the deal folder, under its stock number and status.
DealName storedAtOnce(const Deal& deal);
/// Whether a store under `name` would replace or remove a file of another deal: a file of its stock number that is not
/// `ownFile`, the file that the desk recalled the deal from or last stored it to.
bool replacesAnotherDeal(const DealName& name, std::string_view ownFile);

/// The deal of that file as this office takes it over from `open`, not yet priced. The figures that the office does not
/// offer leave it, and a message names those that held anything. Raises as readDealFile does.
StoredDeal recalledDeal(std::string_view path, const StoredDeal& open, const Settings& settings, Messages& messages);

/// A file that cannot be deleted raises, and keeps its index row.
void deleteDeal(const DealName& name);

/// Deletes those of the files that are deals and were last written before `cutoff`. One that cannot be deleted keeps
/// its index row; the last such failure is raised once all have been tried.
void deleteDealsBefore(Date cutoff, std::string_view folder, const std::vector<std::string>& fileNames,
                       const std::function<void(int count)>& onProgress);

}  // namespace office::kesta
