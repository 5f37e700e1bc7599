#pragma once

// Single rows, for Database and Recordset.
//
// A key is the primary key's text in UTF-8, in the form that is equal for all texts that the index takes for the same.
// A recordset knows each of its rows by key and by SQLite's row number together. The key alone would take the row that
// another user has stored under it since, or given it to, for the one that was read; the number alone would follow a
// row to its new key. SQLite numbers a new row one past the highest, and so gives the next row the number of the last
// one if that has just been deleted; insertRow numbers the rows of a table that declares its layouts a random stride
// further on instead, or at random below the top where no stride fits, so that a number does not come back in practice.

#include <optional>
#include <string>
#include <string_view>

#include "platform/database/connection.h"
#include "platform/database/derivation.h"
#include "platform/database/table.h"

namespace office {

std::string keyOf(std::string_view utf8);
std::string keyOf(const Row& row);

/// The row that has the key now.
std::optional<RowId> idOf(Connection& connection, const Table& table, const std::string& key);
/// None when the row has gone, or its key or number is another's now.
std::optional<Row> readRow(Connection& connection, const Table& table, const RowId& id);
/// Answers the number that the row is stored under.
std::int64_t insertRow(Connection& connection, const Row& row);
/// Writes only the fields that differ, and the derived fields that they change. Answers the row as stored.
Row updateRow(Connection& connection, const RowId& id, const Row& stored, const Row& edited,
              const Derivation& derivation = {});
/// Deletes the row only while it is as `shown`.
void deleteShownRow(Connection& connection, const RowId& id, const Row& shown);

}  // namespace office
