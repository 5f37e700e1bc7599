#pragma once

// Storing, recalling and deleting deals: the file, its status and its index row together.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/settings.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/stored_deal.h"
#include "platform/runtime/date.h"
#include "platform/runtime/message.h"

namespace office::kesta {

inline constexpr char storeTitle[] = "S/R - STORE CMD";

/// The deal as a store left it, and its file as written.
struct StoredFile {
    Deal deal;
    KeptFile file;
};

/// Makes `name` the one file of its stock number, and answers the deal with that stock number and status. The office's
/// index follows a store into its own folder only. Raises, and changes nothing, when the file cannot be written; what
/// fails after that gives a message.
StoredFile storeDeal(StoredDeal stored, const DealName& name, Messages& messages);

/// storeDeal in steps, for a store that must come about together with another change. The deal as `name` stores it.
/// Raises for a name that can name no file.
StoredDeal readyToStore(StoredDeal stored, const DealName& name);
/// Makes `name` the one file of its stock number, as storeDeal does, and leaves the pending index as it is.
KeptFile writeDeal(const StoredDeal& stored, const DealName& name, Messages& messages);

/// Where a command that stores the deal by itself puts it: the deal folder, under its stock number and status.
DealName storedAtOnce(const Deal& deal);
/// The files that a store under `name` would replace or remove and that are none of `mayGo` as it keeps them: the
/// other deals' files of its stock number, in any status and whoever wrote them, each as it stands now. `mayGo` holds
/// the desk's own file, as the desk last stored or recalled it, and those that the user has let go.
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

/// Deletes those of the files that are deals and were last written before `cutoff`. One that cannot be deleted keeps
/// its index row; the last such failure is raised once all have been tried.
void deleteDealsBefore(Date cutoff, std::string_view folder, const std::vector<std::string>& fileNames,
                       const std::function<void(int count)>& onProgress);

}  // namespace office::kesta
