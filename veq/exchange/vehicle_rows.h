#pragma once

// What the exports and imports share. They work on the table itself, not through the record window's boxes, so the
// boxes' entry rules and the cost roll-up do not apply.

#include <functional>
#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace office::veq {

/// The number that the text begins with, as the inventory stores money.
std::string amountText(std::string_view text);

/// Sets a field to what it can hold of an outside text: up to the first character 0, and no more than its size.
void store(Row& vehicle, std::string_view field, std::string_view text);

Condition withStockNumber(std::string_view stockNumber);

/// Calls `writeNext` while there is `more`, many rows to a transaction, and `stored` after each transaction that is
/// committed. A failure ends it and is raised, after the rows before it have been stored if they can be.
void writeInBatches(Database& inventory, const std::function<bool()>& more, const std::function<void()>& writeNext,
                    const std::function<void()>& stored = {});

}  // namespace office::veq
