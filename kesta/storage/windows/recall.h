#pragma once

// Between the worksheet and a deal file.

#include <string_view>

#include "kesta/storage/stored_deal.h"

namespace office::kesta {

/// The open deal, with what only the worksheet's controls hold.
StoredDeal dealOnWorksheet();

/// Makes the file's deal the open one: fills the whole worksheet, and prices and recaps both sides. The caller brings
/// up the screen of the deal's kind. Answers false, having told the user and changed nothing, when it cannot be read.
bool RecallDeal(std::string_view path);

}  // namespace office::kesta
