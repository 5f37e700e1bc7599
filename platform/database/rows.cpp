#include "platform/database/rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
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

void dropDerived(const Table& table, const Derivation& derivation, std::vector<std::size_t>& positions) {
    std::erase_if(positions, [&](std::size_t position) { return derivation.derives(table.fields()[position].name); });
}

std::string namesOf(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (const std::size_t position : positions) names.push_back(table.fields()[position].name);
    return join(names, ", ");
}

/// Of up to 2^32, which leaves room for some four billion rows, while another row numbered past the highest since
/// takes its number with a chance of one in four billion.
constexpr std::int64_t strideRange = std::int64_t{1} << 32;
constexpr std::int64_t topRowNumber = std::numeric_limits<std::int64_t>::max();
/// As many as SQLite itself tries at the top before it calls the table full.
constexpr int triesAtTheTop = 100;

std::int64_t randomBetween(std::int64_t lowest, std::int64_t highest) {
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(lowest, highest)(generator);
}

bool isNumberTaken(Connection& connection, const Table& table, std::int64_t number) {
    return Statement(connection, sql::hasRowNumbered(table)).bindRowNumber(number).step();
}

/// A random stride past the highest number; never one past it, which SQLite would give, and so the number of a row
/// that has just been deleted. Where no stride fits below the top, a number that no row has, at random, as SQLite
/// takes one there.
std::int64_t newRowNumber(Connection& connection, const Table& table) {
    Statement highestQuery(connection, sql::highestRowNumber(table));
    highestQuery.step();
    const std::int64_t highest = std::max<std::int64_t>(highestQuery.rowNumber(0), 0);
    if (highest <= topRowNumber - strideRange) return highest + 1 + randomBetween(0, strideRange - 1);
    for (int tries = 0; tries < triesAtTheTop; ++tries) {
        const std::int64_t number = randomBetween(1, topRowNumber);
        if (number - 1 != highest && !isNumberTaken(connection, table, number)) return number;
    }
    throw RuntimeError(ErrorCode::DiskFull, connection.path());
}

}  // namespace

std::vector<std::size_t> overruledChanges(const Row& stored, const Row& edited, const Row& current,
                                          const Derivation& derivation) {
    std::vector<std::size_t> positions = differences(stored, edited);
    std::erase_if(positions, [&](std::size_t position) {
        return current[position] == stored[position] || current[position] == edited[position];
    });
    dropDerived(stored.table(), derivation, positions);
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

std::optional<RowId> idOf(Connection& connection, const Table& table, const std::string& key) {
    Statement query(connection, sql::select(table, sql::rowNumber) + sql::whereKey(table));
    if (!query.bindBytes(key).step()) return std::nullopt;
    return RowId{key, query.rowNumber(0)};
}

std::optional<Row> readRow(Connection& connection, const Table& table, const RowId& id) {
    Statement query(connection, sql::select(table, sql::columns(table, allPositions(table))) + sql::whereRow(table));
    return query.bindRowNumber(id.number).bindBytes(id.key).nextRow(table);
}

std::int64_t insertRow(Connection& connection, const Row& row) {
    const Table& table = row.table();
    // Fields left Null are not named, so a table of an older layout takes the row as long as it needs no newer field.
    const auto filled = differences(Row(table), row);
    if (!table.declaresLayouts()) {
        Statement insert(connection, sql::insert(table, filled));
        insert.bind(row, filled).write();
        return insert.insertedRowNumber();
    }
    std::int64_t number = 0;
    // Under the write lock, so that no one else can take the number between the look and the write.
    connection.transaction([&] {
        number = newRowNumber(connection, table);
        Statement(connection, sql::insert(table, filled)).bindRowNumber(number).bind(row, filled).write();
    });
    return number;
}

Row updateRow(Connection& connection, const RowId& id, const Row& stored, const Row& edited,
              const Derivation& derivation) {
    const Table& table = stored.table();
    auto typed = differences(stored, edited);
    dropDerived(table, derivation, typed);
    if (typed.empty()) return stored;
    std::optional<Row> written;
    // Under the write lock, so that no one can change the row between the look and the write.
    connection.transaction([&] {
        const auto current = readRow(connection, table, id);
        if (!current) throw RuntimeError(ErrorCode::RecordDeleted, connection.path());
        if (const auto overruled = overruledChanges(stored, edited, *current, derivation); !overruled.empty()) {
            throw RuntimeError(
                ErrorCode::WriteConflict,
                namesOf(table, overruled) + " of " + stored.text(table.primaryKey().name) + " in " + connection.path());
        }
        Row merged = *current;
        for (const std::size_t position : typed) merged.set(position, edited[position]);
        derivation.apply(merged, stored, edited);
        std::vector<std::size_t> changed = typed;
        for (const std::size_t position : differences(*current, merged)) {
            if (std::ranges::find(changed, position) == changed.end()) changed.push_back(position);
        }
        Statement(connection, sql::update(table, changed) + sql::whereRow(table))
            .bind(merged, changed)
            .bindRowNumber(id.number)
            .bindBytes(id.key)
            .write();
        written = std::move(merged);
    });
    return *written;
}

void deleteShownRow(Connection& connection, const RowId& id, const Row& shown) {
    const Table& table = shown.table();
    connection.transaction([&] {
        const auto current = readRow(connection, table, id);
        if (!current) throw RuntimeError(ErrorCode::RecordDeleted, connection.path());
        if (*current != shown) {
            throw RuntimeError(ErrorCode::WriteConflict, namesOf(table, differences(shown, *current)) + " of " +
                                                             shown.text(table.primaryKey().name) + " in " +
                                                             connection.path());
        }
        Statement(connection, sql::deleteFrom(table) + sql::whereRow(table))
            .bindRowNumber(id.number)
            .bindBytes(id.key)
            .write();
    });
}

}  // namespace office
