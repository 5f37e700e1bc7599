#include "platform/database/sql.h"

#include <numeric>

#include "platform/runtime/text.h"

namespace office {

std::vector<std::size_t> allPositions(const Table& table) {
    std::vector<std::size_t> positions(table.fields().size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

namespace sql {
namespace {

/// In double quotes, the name of a column that the file lacks would be taken for a text.
std::string quoted(const std::string& name) {
    return '[' + name + ']';
}

bool holdsText(const Field& field) {
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

/// The expression by which a field is indexed, compared and ordered.
std::string comparable(const Field& field) {
    return holdsText(field) ? "rtrim(" + quoted(field.name) + ") COLLATE NOCASE" : quoted(field.name);
}

std::string storedType(FieldType type) {
    if (type == FieldType::Money) return "NUMERIC";
    return type == FieldType::YesNo ? "INTEGER" : "TEXT";
}

/// A rule's name is what SQLite reports when it is broken, so it is written for the user.
std::string rule(const Field& field, const std::string& wording, const std::string& test) {
    return " CONSTRAINT " + quoted(field.name + ' ' + wording) + " CHECK (" + test + ')';
}

std::string definition(const Field& field) {
    const std::string name = quoted(field.name);
    const std::string size = std::to_string(field.size);
    std::string column = name + ' ' + storedType(field.type);
    if (field.type == FieldType::Text && field.size > 0)
        column += rule(field, "takes at most " + size + " characters", "length(" + name + ") <= " + size);
    if (holdsText(field) && field.empty == EmptyText::Refused)
        column += rule(field, "cannot be empty", name + " <> ''");
    return column;
}

std::string createIndex(const Table& table, const Index& index) {
    return (index.kind == IndexKind::Plain ? "CREATE INDEX " : "CREATE UNIQUE INDEX ") + quoted(index.field) + " ON " +
           quoted(table.name()) + " (" + comparable(table.field(index.field)) + ");";
}

std::string marks(std::size_t count) {
    return join(std::vector<std::string>(count, "?"), ",");
}

std::string test(const Field& field, Is comparison) {
    const char* sign = comparison == Is::Equal ? " = " : comparison == Is::Greater ? " > " : " < ";
    return comparable(field) + sign + (holdsText(field) ? "rtrim(?)" : "?");
}

}  // namespace

std::string createTable(const Table& table) {
    std::vector<std::string> columns;
    for (const Field& field : table.fields()) {
        columns.push_back(definition(field));
        if (&field == &table.primaryKey()) columns.back() += rule(field, "is needed", quoted(field.name) + " NOTNULL");
    }
    std::string script = "CREATE TABLE " + quoted(table.name()) + " (\n" + join(columns, ",\n") + ");";
    for (const Index& index : table.indexes()) script += createIndex(table, index);
    return script;
}

std::string dropTable(const Table& table) {
    return "DROP TABLE " + quoted(table.name()) + ';';
}

std::string addField(const Table& table, const Field& field) {
    return "ALTER TABLE " + quoted(table.name()) + " ADD COLUMN " + definition(field);
}

std::string columns(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (const std::size_t position : positions) names.push_back(quoted(table.fields()[position].name));
    return join(names, ",");
}

std::string key(const Table& table) {
    return comparable(table.primaryKey());
}

std::string select(const Table& table, const std::string& columns) {
    return "SELECT " + columns + " FROM " + quoted(table.name());
}

std::string insert(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    if (table.declaresLayouts()) {
        names.emplace_back(rowNumber);
        values.emplace_back("?");
    }
    if (!positions.empty()) {
        names.push_back(columns(table, positions));
        values.push_back(marks(positions.size()));
    }
    const std::string into = "INSERT INTO " + quoted(table.name());
    if (names.empty()) return into + " DEFAULT VALUES";
    return into + " (" + join(names, ",") + ") VALUES (" + join(values, ",") + ')';
}

std::string highestRowNumber(const Table& table) {
    return std::string("SELECT max(") + rowNumber + ") FROM " + quoted(table.name());
}

std::string hasRowNumbered(const Table& table) {
    return select(table, "1") + " WHERE " + rowNumber + " = ?";
}

std::string update(const Table& table, const std::vector<std::size_t>& positions) {
    return "UPDATE " + quoted(table.name()) + " SET (" + columns(table, positions) + ") = (" + marks(positions.size()) +
           ')';
}

std::string deleteFrom(const Table& table) {
    return "DELETE FROM " + quoted(table.name());
}

std::string where(const Table& table, const std::optional<Condition>& condition) {
    return condition ? " WHERE " + test(table.field(condition->field), condition->comparison) : "";
}

std::string whereKey(const Table& table) {
    return " WHERE " + test(table.primaryKey(), Is::Equal);
}

std::string whereRow(const Table& table) {
    return std::string(" WHERE ") + rowNumber + " = ? AND " + test(table.primaryKey(), Is::Equal);
}

std::string orderBy(const Table& table, Order order, Direction walk) {
    order.push_back({table.primaryKey().name});
    std::vector<std::string> terms;
    for (const SortKey& sortKey : order) {
        const Field& field = table.field(sortKey.field);
        const std::string term =
            sortKey.asDate ? dayNumberFunction + ('(' + quoted(field.name) + ')') : comparable(field);
        terms.push_back(term + (sortKey.direction == walk ? "" : " DESC"));
        if (&field == &table.primaryKey()) break;
    }
    return " ORDER BY " + join(terms, ",");
}

}  // namespace sql
}  // namespace office
