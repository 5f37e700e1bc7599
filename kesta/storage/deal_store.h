#pragma once

// Storing, recalling and deleting deals: the file, its status and its index row together.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/settings.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/store_claim.h"
#include "kesta/storage/stored_deal.h"
#include "platform/runtime/date.h"
#include "platform/runtime/message.h"

namespace office::kesta {

inline constexpr char storeTitle[] = "S/R - STORE CMD";

/// Makes `name` the one file of its stock number, and answers the deal with that stock number and status; the file as
/// written becomes the claim's own. The office's index follows a store into its own folder only. It first looks again
/// at the files under the stock number: another deal's, stored since the claim's question or never shown, is asked
/// about (StoreClaim::mayReplaceOthers), and None, with nothing stored, is the answer when the user keeps it. Raises,
/// and changes nothing, when the file cannot be written; what fails after that gives a message.
std::optional<Deal> storeDeal(StoredDeal stored, const DealName& name, StoreClaim& claim, Messages& messages);

/// storeDeal in steps, for a store that must come about together with another change. The deal as `name` stores it.
/// Raises for a name that can name no file.
StoredDeal readyToStore(StoredDeal stored, const DealName& name);
/// Makes `name` the one file of its stock number, as storeDeal does once it has looked, and leaves the pending index as
/// it is. It asks nothing: a file of another status that the claim does not let go stays.
void writeDeal(const StoredDeal& stored, const DealName& name, StoreClaim& claim, Messages& messages);

/// Where a command that stores the deal by itself puts it: the deal folder, under its stock number and status.
DealName storedAtOnce(const Deal& deal);
/// The files that a store under `name` would replace or remove and that are none of `mayGo` as it keeps them: the
/// other deals' files of its stock number, in any status and whoever wrote them, each as it stands now.
std::vector<KeptFile> anotherDealsFiles(const DealName& name, const std::vector<KeptFile>& mayGo);
/// Asks whether a store under `name` may replace `files` (from anotherDealsFiles), naming each file with its buyer and
/// status. `logged`: the log has a deal of the stock number.
Message anotherDealQuestion(const DealName& name, const std::vector<KeptFile>& files, bool logged);

/// The deal of that file as this office takes it over from `open`, not yet priced. The figures that the office does not
/// offer leave it, and a message names those that held anything. Raises as readDealFile does.
StoredDeal recalledDeal(const KeptFile& file, const StoredDeal& open, const Settings& settings, Messages& messages);

/// A file that cannot be deleted raises, and keeps its index row. A delete in another folder than the office's leaves
/// the index as it is, as does deleteDealsBefore.
void deleteDeal(const DealName& name);
/// Deletes the file and its index row only while the file is still as `shown` (keepFileAsFound), as the user was asked
/// about it: false, with nothing deleted, when another deal has been stored under the stock number since. Raises as
/// deleteDeal does.
[[nodiscard]] bool deleteDealAsShown(const DealName& name, const KeptFile& shown);

/// Deletes those of the files that are deals and were last written before `cutoff`. One that cannot be deleted keeps
/// its index row; the last such failure is raised once all have been tried.
void deleteDealsBefore(Date cutoff, std::string_view folder, const std::vector<std::string>& fileNames,
                       const std::function<void(int count)>& onProgress);

}  // namespace office::kesta
