#include "platform/database/rows.h"

#include <vector>

#include "platform/database/database.h"
#include "platform/database/sql.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

std::vector<std::size_t> differences(const Row& first, const Row& second) {
    std::vector<std::size_t> positions = allPositions(first.table());
    std::erase_if(positions, [&](std::size_t position) { return first[position] == second[position]; });
    return positions;
}

std::string namesOf(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (const std::size_t position : positions) names.push_back(table.fields()[position].name);
    return join(names, ", ");
}

}  // namespace

std::vector<std::size_t> overruledChanges(const Row& stored, const Row& edited, const Row& current) {
    std::vector<std::size_t> positions = differences(stored, edited);
    std::erase_if(positions, [&](std::size_t position) {
        return current[position] == stored[position] || current[position] == edited[position];
    });
    return positions;
}

std::string keyOf(std::string_view utf8) {
    std::string key = trimRight(utf8);
    for (char& byte : key) {
        if (byte >= 'a' && byte <= 'z') byte = upper(byte);
    }
    return key;
}

std::string keyOf(const Row& row) {
    return keyOf(toUtf8(row.text(row.table().primaryKey().name)));
}

std::optional<Row> readRow(Connection& connection, const Table& table, const std::string& key) {
    Statement query(connection, sql::select(table, sql::columns(table, allPositions(table))) + sql::whereKey(table));
    return query.bindBytes(key).nextRow(table);
}

void insertRow(Connection& connection, const Row& row) {
    // Fields left Null are not named, so a table of an older layout takes the row as long as it needs no newer field.
    const auto filled = differences(Row(row.table()), row);
    Statement(connection, sql::insert(row.table(), filled)).bind(row, filled).write();
}

void updateRow(Connection& connection, const std::string& key, const Row& stored, const Row& edited) {
    const auto changed = differences(stored, edited);
    if (changed.empty()) return;
    const Table& table = stored.table();
    // Under the write lock, so that no one can change the row between the look and the write.
    connection.transaction([&] {
        const auto current = readRow(connection, table, key);
        if (!current) throw RuntimeError(ErrorCode::RecordDeleted, connection.path());
        if (const auto overruled = overruledChanges(stored, edited, *current); !overruled.empty()) {
            throw RuntimeError(
                ErrorCode::WriteConflict,
                namesOf(table, overruled) + " of " + stored.text(table.primaryKey().name) + " in " + connection.path());
        }
        Statement(connection, sql::update(table, changed) + sql::whereKey(table))
            .bind(edited, changed)
            .bindBytes(key)
            .write();
    });
}

void deleteRow(Connection& connection, const Table& table, const std::string& key) {
    Statement(connection, sql::deleteFrom(table) + sql::whereKey(table)).bindBytes(key).write();
}

}  // namespace office
