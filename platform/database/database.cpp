#include "platform/database/database.h"

#include <algorithm>
#include <utility>

#include "platform/database/connection.h"
#include "platform/database/rows.h"
#include "platform/database/sql.h"
#include "platform/runtime/error.h"

namespace office {
namespace {

std::vector<std::size_t> positionsToRead(const Table& table, const Selection& selection) {
    if (selection.fields.empty()) return allPositions(table);
    std::vector<std::size_t> positions;
    for (const std::string& field : selection.fields) positions.push_back(table.positionOf(field));
    return positions;
}

Statement select(Connection& connection, const Table& table, const std::string& columns,
                 const std::optional<Condition>& where, const std::string& tail = {}) {
    Statement query(connection, sql::select(table, columns) + sql::where(table, where) + tail);
    if (where) query.bind(table, *where);
    return query;
}

}  // namespace

Database::Database(std::string_view path, const Table& table) : Database(Connection::openShared(path), table) {}

Database::Database(std::shared_ptr<Connection> connection, const Table& table)
    : connection_(std::move(connection)), table_(table) {
    const std::string& path = connection_->path();
    Statement columns(*connection_, "SELECT 1 FROM pragma_table_info(?)");
    if (!columns.bind(table.name()).step())
        throw RuntimeError(ErrorCode::NotADatabase, path + " has no table " + table.name());
    // Another program's table of the same name is reported as its file would be.
    if (!hasFieldsOfEveryLayout(*connection_, table)) throw RuntimeError(ErrorCode::NotADatabase, path);
}

Recordset Database::recordset(Order order) const {
    return Recordset(connection_, table_, std::move(order));
}

std::size_t Database::count(const std::optional<Condition>& where) const {
    Statement query = select(*connection_, table_, "count(*)", where);
    query.step();
    return query.whole(0);
}

std::optional<Row> Database::find(const Condition& where) const {
    const auto positions = allPositions(table_);
    return select(*connection_, table_, sql::columns(table_, positions), where, sql::orderBy(table_, {}) + " LIMIT 1")
        .nextRow(table_);
}

void Database::forEachRow(const Selection& selection, const std::function<void(const Row&)>& visit) const {
    const auto positions = positionsToRead(table_, selection);
    Statement query = select(*connection_, table_, sql::columns(table_, positions), selection.where,
                             sql::orderBy(table_, selection.order));
    Row row(table_);
    while (query.step()) {
        query.read(row, positions);
        visit(row);
    }
}

std::vector<Row> Database::rows(const Selection& selection) const {
    std::vector<Row> rows;
    forEachRow(selection, [&rows](const Row& row) { rows.push_back(row); });
    return rows;
}

void Database::insert(const Row& row) {
    insertRow(*connection_, row);
}

void Database::update(const Row& stored, const Row& edited) {
    if (edited == stored) return;
    const auto id = idOf(*connection_, table_, keyOf(stored));
    if (!id) throw RuntimeError(ErrorCode::RecordDeleted, connection_->path());
    updateRow(*connection_, *id, stored, edited);
}

std::size_t Database::remove(const Condition& where, std::optional<std::size_t> atMost) {
    std::string rows = sql::where(table_, where);
    if (atMost)
        rows = " WHERE rowid IN (" + sql::select(table_, "rowid") + rows + " LIMIT " + std::to_string(*atMost) + ")";
    return Statement(*connection_, sql::deleteFrom(table_) + rows).bind(table_, where).write();
}

void Database::removeAll() {
    Statement(*connection_, sql::deleteFrom(table_)).write();
}

void Database::batch(const std::function<void()>& writes) {
    connection_->transaction(writes);
}

void Database::batchAlone(const std::function<void()>& writes) {
    connection_->transaction(writes, KeepOut::WritersAndReaders);
}

bool Database::recreateIfEmpty() {
    const auto isEmpty = [this] { return !select(*connection_, table_, "1", {}).step(); };
    // The first look spares a table in use the write lock; only the second, under that lock, can be trusted.
    bool empty = isEmpty();
    if (!empty) return false;
    batch([&] {
        empty = isEmpty();
        if (empty) connection_->execute(sql::dropTable(table_) + sql::createTable(table_));
    });
    return empty;
}

bool Database::hasField(std::string_view name) const {
    Statement column(*connection_, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE");
    return column.bind(table_.name()).bind(name).step();
}

void Database::addMissingFields(const std::vector<Field>& fields) {
    const auto present = [this](const Field& field) { return hasField(field.name); };
    if (std::ranges::all_of(fields, present)) return;
    batch([&] {
        for (const Field& field : fields) {
            if (!present(field)) connection_->execute(sql::addField(table_, field));
        }
    });
}

}  // namespace office
