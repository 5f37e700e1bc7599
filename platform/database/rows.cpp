#include "platform/database/rows.h"

#include <vector>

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

}  // namespace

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
    Statement update(connection, sql::update(stored.table(), changed) + sql::whereKey(stored.table()));
    if (update.bind(edited, changed).bindBytes(key).write() == 0)
        throw RuntimeError(ErrorCode::RecordDeleted, connection.path());
}

void deleteRow(Connection& connection, const Table& table, const std::string& key) {
    Statement(connection, sql::deleteFrom(table) + sql::whereKey(table)).bindBytes(key).write();
}

}  // namespace office
