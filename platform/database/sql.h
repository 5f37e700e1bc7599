#pragma once

// All SQL that depends on a table. Names come from its definition, and every value is a "?" to be bound.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/selection.h"
#include "platform/database/table.h"

namespace office {

std::vector<std::size_t> allPositions(const Table& table);

namespace sql {

/// Every connection has this function. It serves queries only: other tools could not read a file that relied on it.
inline constexpr char dayNumberFunction[] = "day_number";

/// The table and its indexes.
std::string createTable(const Table& table);
std::string dropTable(const Table& table);
std::string addField(const Table& table, const Field& field);

/// SQLite's number of a row, which its tables of our layouts have in no column.
inline constexpr char rowNumber[] = "rowid";

std::string columns(const Table& table, const std::vector<std::size_t>& positions);
/// The primary key as its index holds it.
std::string key(const Table& table);

std::string select(const Table& table, const std::string& columns);
/// A table that declares its layouts takes the row's number first, before the values at `positions`; any other
/// table numbers its rows itself.
std::string insert(const Table& table, const std::vector<std::size_t>& positions);
/// Null for an empty table.
std::string highestRowNumber(const Table& table);
/// A row, if there is one, under the number.
std::string hasRowNumbered(const Table& table);
std::string update(const Table& table, const std::vector<std::size_t>& positions);
std::string deleteFrom(const Table& table);

std::string where(const Table& table, const std::optional<Condition>& condition);
std::string whereKey(const Table& table);
/// The row of a number and a key, in that order.
std::string whereRow(const Table& table);
/// A descending `walk` reverses the whole order.
std::string orderBy(const Table& table, Order order, Direction walk = Direction::Ascending);

}  // namespace sql
}  // namespace office
