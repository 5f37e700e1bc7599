#pragma once

// Adding a row to another program's database.

#include <functional>
#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace office::kesta {

/// Stores the row unless the file has one with the same `keyField`, and answers whether it did. No other desk can come
/// between the look and the write. `alongside`, when given, runs after the write and before the row counts, once the
/// file is held for the row: no other program reads or writes it meanwhile, so the row can still be stored when
/// `alongside` has changed what it changes. A failure of either leaves the file as it was. Raises, with nothing stored,
/// when the file or the row is refused, or the file stays in use for longer than a lock is waited for.
[[nodiscard]] bool addUnlessPresent(std::string_view file, const Row& row, const std::string& keyField,
                                    const std::function<void()>& alongside = nullptr);

/// Whether the file has a row with that `key` in `keyField`.
bool isPresent(std::string_view file, const Table& table, const std::string& keyField, const Value& key);

}  // namespace office::kesta
