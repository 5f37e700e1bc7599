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
