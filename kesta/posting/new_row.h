#pragma once

// Adding a row to another program's database.

#include <functional>
#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace office::kesta {

/// Stores the row unless the file has one with the same `keyField`, and answers whether it did. No other desk can come
/// between the look and the write. `alongside` runs after the write and before the row counts, and no other desk can
/// store a row meanwhile: a failure of either leaves the file as it was. Raises, with nothing stored, when the file or
/// the row is refused.
[[nodiscard]] bool addUnlessPresent(
    std::string_view file, const Row& row, const std::string& keyField, const std::function<void()>& alongside = [] {});

/// Whether the file has a row with that `key` in `keyField`.
bool isPresent(std::string_view file, const Table& table, const std::string& keyField, const Value& key);

}  // namespace office::kesta
