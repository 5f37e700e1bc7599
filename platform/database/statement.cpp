#include <sqlite3.h>

#include <charconv>

#include "platform/database/connection.h"
#include "platform/database/sql.h"
#include "platform/runtime/encoding.h"

namespace office {
namespace {

constexpr std::string_view storedDatePicture = "yyyy-mm-dd";

/// Another tool may have stored a time of day after the date, or no date at all.
std::optional<Date> storedDate(std::string_view text) {
    if (text.size() < storedDatePicture.size() || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [text](std::size_t offset, std::size_t digits) {
        int value = 0;
        std::from_chars(text.data() + offset, text.data() + offset + digits, value);
        return value;
    };
    std::optional<Date> date;
    failureOf([&] { date = Date(number(0, 4), number(5, 2), number(8, 2)); });
    return date;
}

/// Asking the statement for each of a cell's facts costs more. A connection has one thread, so this needs no lock.
std::string_view bytesOf(sqlite3_value* cell) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(cell))};
}

}  // namespace

Statement::Statement(Connection& connection, std::string sql)
    : connection_(connection), sql_(std::move(sql)), compiled_(connection.borrow(sql_)) {}

Statement::~Statement() {
    if (compiled_) connection_.giveBack(std::move(sql_), std::move(compiled_));
}

Statement& Statement::bind(const Value& value) {
    if (const auto* text = value.as<std::string>()) return bindBytes(toUtf8(*text));
    if (const auto* date = value.as<Date>()) return bindBytes(formatDate(*date, storedDatePicture));

    sqlite3_stmt* statement = compiled_.get();
    const int mark = ++boundValues_;
    if (value.isNull()) {
        connection_.check(sqlite3_bind_null(statement, mark));
    } else if (const auto* amount = value.as<Currency>()) {
        connection_.check(sqlite3_bind_double(statement, mark, amount->toDouble()));
    } else {
        connection_.check(sqlite3_bind_int(statement, mark, value.isYes()));
    }
    return *this;
}

Statement& Statement::bind(const Table& table, const Condition& condition) {
    return bind(table.field(condition.field).convert(condition.value));
}

Statement& Statement::bind(const Row& row, const std::vector<std::size_t>& positions) {
    for (const std::size_t position : positions) bind(row[position]);
    return *this;
}

Statement& Statement::bindBytes(std::string_view utf8) {
    connection_.check(
        sqlite3_bind_text64(compiled_.get(), ++boundValues_, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindRowNumber(std::int64_t number) {
    connection_.check(sqlite3_bind_int64(compiled_.get(), ++boundValues_, number));
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(compiled_.get());
    connection_.check(result);
    return result == SQLITE_ROW;
}

std::size_t Statement::write() {
    std::size_t changed = 0;
    connection_.transaction([&] {
        step();
        changed = sqlite3_changes(connection_.handle_.get());
    });
    return changed;
}

std::size_t Statement::whole(int column) const {
    return sqlite3_column_int64(compiled_.get(), column);
}

std::int64_t Statement::rowNumber(int column) const {
    return sqlite3_column_int64(compiled_.get(), column);
}

std::int64_t Statement::insertedRowNumber() const {
    return sqlite3_last_insert_rowid(connection_.handle_.get());
}

std::string_view Statement::bytes(int column) const {
    return bytesOf(sqlite3_column_value(compiled_.get(), column));
}

void Statement::read(Row& row, const std::vector<std::size_t>& positions) const {
    const std::vector<Field>& fields = row.table().fields();
    int column = 0;
    for (const std::size_t position : positions) row.values_[position] = value(column++, fields[position].type);
}

std::optional<Row> Statement::nextRow(const Table& table) {
    if (!step()) return std::nullopt;
    Row row(table);
    read(row, allPositions(table));
    return row;
}

/// What is not of its field's type is handed on as text, so that one odd value does not make the row unreadable.
Value Statement::value(int column, FieldType type) const {
    sqlite3_value* cell = sqlite3_column_value(compiled_.get(), column);
    const int stored = sqlite3_value_type(cell);
    if (stored == SQLITE_NULL) return {};
    if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT) {
        const double number = sqlite3_value_double(cell);
        if (type == FieldType::YesNo) return number != 0;
        Currency amount;
        if (type == FieldType::Money && !failureOf([&] { amount = Currency::fromDouble(number); })) return amount;
    }
    const std::string_view text = bytesOf(cell);
    if (type == FieldType::Date) {
        if (const auto date = storedDate(text)) return *date;
    }
    return fromUtf8(text);
}

}  // namespace office
