#pragma once

// Single rows by key, for Database and Recordset.
//
// A key is the primary key's text in UTF-8, in the form that is equal for all texts that the index takes for the same.
// SQLite's own row numbers will not do: it gives a deleted row's number to the next new row, and another program's
// edit would then land on a stranger.

#include <optional>
#include <string>
#include <string_view>

#include "platform/database/connection.h"
#include "platform/database/recordset.h"
#include "platform/database/table.h"

namespace office {

std::string keyOf(std::string_view utf8);
std::string keyOf(const Row& row);

std::optional<Row> readRow(Connection& connection, const Table& table, const std::string& key);
void insertRow(Connection& connection, const Row& row);
/// Writes only the fields that differ, and the derived fields that they change. Answers the row as stored.
Row updateRow(Connection& connection, const std::string& key, const Row& stored, const Row& edited,
              const Derivation& derivation = {});
void deleteRow(Connection& connection, const Table& table, const std::string& key);
/// Deletes the row only while it is as `shown`.
void deleteShownRow(Connection& connection, const std::string& key, const Row& shown);

}  // namespace office
