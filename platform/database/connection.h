#pragma once

// SQLite itself, for this folder only. Its failures leave here as run-time errors.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/database/file_lock.h"
#include "platform/database/selection.h"
#include "platform/database/table.h"
#include "platform/runtime/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace office {

using CompiledStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Whom a transaction keeps out of the file from its begin. Other writers always: none comes between its begin and its
/// commit. SQLite's rollback journal lets readers on until the commit, which then waits for them; a transaction that
/// changes something outside the file must wait for them before it does, and so keeps them out from its begin.
enum class KeepOut { Writers, WritersAndReaders };

class Connection {
public:
    /// Opens an existing file under its shared lock.
    static std::shared_ptr<Connection> openShared(std::string_view path);
    /// Opens an existing file for a caller that has seen to the lock. Errors speak of it as `shownPath`.
    Connection(std::string_view path, std::string_view shownPath);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& path() const { return path_; }

    /// Runs statements that take no values and give no rows.
    void execute(const std::string& script);
    /// All of `writes` or none. Inside a transaction it joins that one.
    void transaction(const std::function<void()>& writes, KeepOut keepOut = KeepOut::Writers);
    /// Keeps every other writer out, other programs that leave our lock alone too, from the start of `steps` to the
    /// commit at their end, all or none: they read under one lock, which their first write turns into the write lock.
    /// Transactions inside join it.
    void hold(const std::function<void()>& steps);
    /// Gives this file, which must be empty, the pages of `source` as that connection sees them, inside its hold too.
    void copyPagesOf(Connection& source);

private:
    friend class Statement;

    void run(const std::string& begin, const std::function<void()>& steps);
    static int waitWhileBusy(void* connection, int earlierTries);
    void check(int result);
    RuntimeError lastError() const;
    void requireLiveTransaction() const;

    CompiledStatement borrow(const std::string& sql);
    void giveBack(std::string sql, CompiledStatement statement);

    std::string path_;
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// Compiling a statement for a wide table costs far more than running it.
    std::unordered_map<std::string, CompiledStatement> idleStatements_;
    std::chrono::steady_clock::time_point busySince_;
    bool inTransaction_ = false;
    /// The failure at which SQLite rolled the open transaction back by itself.
    std::optional<RuntimeError> transactionEndedBy_;
};

/// Whether the file's table has the fields that every one of the definition's own layouts has.
bool hasFieldsOfEveryLayout(Connection& connection, const Table& table);

/// One run of a statement. Values are bound in the order of their "?". Its hold on the file ends when it goes.
class Statement {
public:
    Statement(Connection& connection, std::string sql);
    Statement(Statement&&) = default;
    ~Statement();

    Statement& bind(const Value& value);
    Statement& bind(const Table& table, const Condition& condition);
    Statement& bind(const Row& row, const std::vector<std::size_t>& positions);
    Statement& bindBytes(std::string_view utf8);
    Statement& bindRowNumber(std::int64_t number);

    /// Goes to the next row of the result; false when there is none.
    bool step();
    /// Runs the statement in a transaction, and answers how many rows it changed.
    std::size_t write();

    std::size_t whole(int column) const;
    std::int64_t rowNumber(int column) const;
    /// The number of the row that the last insert of the connection stored.
    std::int64_t insertedRowNumber() const;
    /// Valid until the next step.
    std::string_view bytes(int column) const;
    /// Takes the result's columns as the fields at `positions`.
    void read(Row& row, const std::vector<std::size_t>& positions) const;
    /// Steps, for a result that has all the table's fields.
    std::optional<Row> nextRow(const Table& table);

private:
    Value value(int column, FieldType type) const;

    Connection& connection_;
    std::string sql_;
    CompiledStatement compiled_;
    int boundValues_ = 0;
};

}  // namespace office
