#pragma once

// Between the worksheet and a deal file.

#include <string_view>
#include <vector>

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/stored_deal.h"

namespace office::kesta {

/// The open deal, with what only the worksheet's controls hold.
StoredDeal dealOnWorksheet();

/// Asks before a store that would replace or remove an existing deal.
bool agreesToOverwrite();
/// Whether a store that a command makes by itself may go under `name`. It replaces or removes no file without the
/// user's leave but the desk's own, as the desk last stored or recalled it, and those in `letGo`. Another deal's file
/// is named in the question, with its buyer and status, and No is its default answer. The files that the user lets go
/// join `letGo`, as they are now, for the rest of the command.
bool mayStoreAtOnce(const DealName& name, std::vector<KeptFile>& letGo);
/// The files that a store by a command may replace or remove: those in `letGo`, and the desk's own.
std::vector<KeptFile> filesThatMayGo(const std::vector<KeptFile>& letGo);

/// Makes the file's deal the open one, and the file the desk's own: fills the whole worksheet, and prices and recaps
/// both sides. The caller brings up the screen of the deal's kind. Answers false, having told the user and changed
/// nothing, when it cannot be read.
bool RecallDeal(std::string_view path);

}  // namespace office::kesta
