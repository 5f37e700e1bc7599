#pragma once

// Between the worksheet and a deal file.

#include <string_view>

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/store_claim.h"
#include "kesta/storage/stored_deal.h"

namespace office::kesta {

/// The open deal, with what only the worksheet's controls hold.
StoredDeal dealOnWorksheet();

/// Stores the deal under its stock number, before the desk hands it on, asking only before a file goes that is none of
/// the claim's, and makes the file stored the desk's own. False when it was not stored, and the user has been told why
/// or said No.
bool storeAtOnce(StoreClaim& claim);
/// A deal that leaves the desk or changes its status has its file brought up to date first, so that the file holds
/// what was handed on. A deal without a stock number has no file, and nothing is stored. False when the store failed,
/// and the user has been told why or said No.
bool storeNumberedDeal(StoreClaim& claim);

/// Makes the file's deal the open one, and the file the desk's own: fills the whole worksheet, and prices and recaps
/// both sides. The caller brings up the screen of the deal's kind. Answers false, having told the user and changed
/// nothing, when it cannot be read.
bool RecallDeal(std::string_view path);

}  // namespace office::kesta
