#pragma once

// Between the worksheet and a deal file.

#include <string_view>

#include "kesta/storage/deal_name.h"
#include "kesta/storage/stored_deal.h"

namespace office::kesta {

/// The open deal, with what only the worksheet's controls hold.
StoredDeal dealOnWorksheet();

/// Asks before a store that would replace or remove an existing deal.
bool agreesToOverwrite();
/// Whether a store that a command makes by itself may go under `name`. It replaces or removes no file but the desk's
/// own without the user's leave: the file that the desk recalled the open deal from or last stored it to.
bool mayStoreAtOnce(const DealName& name);

/// Makes the file's deal the open one: fills the whole worksheet, and prices and recaps both sides. The caller brings
/// up the screen of the deal's kind. Answers false, having told the user and changed nothing, when it cannot be read.
bool RecallDeal(std::string_view path);

}  // namespace office::kesta
