#pragma once

// Adding a row to another program's database.

#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace office::kesta {

/// Stores the row unless the file has one with the same `keyField`, and answers whether it did. No other desk can come
/// between the look and the write. Raises, with nothing stored, when the file or the row is refused.
[[nodiscard]] bool addUnlessPresent(std::string_view file, const Row& row, const std::string& keyField);

}  // namespace office::kesta
