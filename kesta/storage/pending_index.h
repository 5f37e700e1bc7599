#pragma once

// The pending-deal index finds a stored deal by its buyer. It has one row for each stock number, and always lies in
// the office's own deal folder, whichever folder the deals are in.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/deal.h"
#include "platform/database/table.h"
#include "platform/runtime/message.h"

namespace office::kesta {

inline constexpr char pendingIndexName[] = "PenFile.MDB";
std::string pendingIndexPath();
const Table& pendingTable();

/// Whether the office's index describes the deals of `folder`, however it is spelt or linked to: it holds only its own
/// folder's, so that a deal stored in another folder under a stock number of its own folder does not take that deal's
/// row.
bool isIndexedFolder(std::string_view folder);

/// Creates an empty index. Raises when the file is there already.
void BuildFile(std::string_view fileName);
/// Creates the office's empty index unless it is there, waiting for another desk that is creating it at that moment.
void buildIndexUnlessThere();

/// Adds the deal's row, or brings it up to date. Never raises: a failure becomes a message.
void UpdatePending(const Deal& deal, Messages& messages);

/// Does nothing when there is no index.
void removePending(const std::vector<std::string>& stockNumbers);

/// Replaces the index, sound or damaged, by one of the working deals that are there as it does so, with those that
/// were stored or deleted while it read. A deal that cannot be read or listed gives a message and is left out. Raises,
/// and leaves the old index, when the new one cannot be written.
void rebuildPendingIndex(const std::function<void(const std::string& fileName)>& onReading, Messages& messages);

}  // namespace office::kesta
