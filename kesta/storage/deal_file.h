#pragma once

// A deal file is eleven lines of quoted items; deal_layout.cpp lists them.

#include <string_view>

#include "kesta/storage/stored_deal.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// The title under which whatever is wrong with a deal file is reported.
inline constexpr char recallTitle[] = "RECALL DEAL";

/// Creates or replaces the file in one step.
void writeDealFile(std::string_view path, StoredDeal stored);

/// Raises when the file cannot be read, or lacks items that every deal file has. A single damaged item does not cost
/// the whole deal: it gives a message and stays as in a blank deal.
StoredDeal readDealFile(std::string_view path, Messages& messages);

}  // namespace office::kesta
