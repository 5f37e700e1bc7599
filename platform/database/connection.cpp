#include "platform/database/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "platform/database/sql.h"
#include "platform/files/descriptor.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr std::size_t mostIdleStatements = 32;

void requireFile(std::string_view path) {
    if (!ExistFile(path)) throw fileError(folderExists(path) ? EISDIR : ENOENT, path);
}

/// SQLite says "UNIQUE constraint failed: index 'StkNbr'" or "CHECK constraint failed: " and the rule's name.
std::string brokenRule(const std::string& message) {
    if (contains(message, "index '")) return before(after(message, "index '"), "'");
    return contains(message, ": ") ? after(message, ": ") : message;
}

/// Answers yyyymmdd for a month/day/year text, and Null for any other.
void dayNumber(sqlite3_context* call, int /*count*/, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(*arguments));
    if (const auto date = Date::parse(text ? text : ""))
        sqlite3_result_int(call, (date->year() * 100 + date->month()) * 100 + date->day());
}

}  // namespace

bool hasFieldsOfEveryLayout(Connection& connection, const Table& table) {
    const auto& required = table.fieldsOfEveryLayout();
    if (required.empty()) return true;
    std::set<std::string> present;
    Statement columns(connection, "SELECT upper(name) FROM pragma_table_info(?)");
    for (columns.bind(table.name()); columns.step();) present.emplace(columns.bytes(0));
    return std::ranges::all_of(required, [&](const std::string& name) { return present.contains(upper(name)); });
}

std::shared_ptr<Connection> Connection::openShared(std::string_view path) {
    requireFile(path);
    auto lock = std::make_unique<FileLock>(path, FileLock::Mode::Shared);
    auto connection = std::make_shared<Connection>(path, path);
    connection->lock_ = std::move(lock);
    return connection;
}

Connection::Connection(std::string_view path, std::string_view shownPath)
    : path_(shownPath), handle_(nullptr, sqlite3_close) {
    requireFile(path);
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(nativePath(path).c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    check(result);
    sqlite3_busy_handler(handle, waitWhileBusy, this);
    check(sqlite3_create_function(handle, sql::dayNumberFunction, 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                  dayNumber, nullptr, nullptr));
    // Reading the schema finds out a foreign file, and undoes what a killed writer left half done.
    execute("PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_schema");
}

void Connection::execute(const std::string& script) {
    check(sqlite3_exec(handle_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

void Connection::transaction(const std::function<void()>& writes, KeepOut keepOut) {
    run(keepOut == KeepOut::WritersAndReaders ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", writes);
}

void Connection::hold(const std::function<void()>& steps) {
    // The read lock stays until the commit, and no other writer can commit while it is held.
    run("BEGIN", [&] {
        execute("SELECT count(*) FROM sqlite_schema");
        steps();
    });
}

void Connection::run(const std::string& begin, const std::function<void()>& steps) {
    if (inTransaction_) {
        requireLiveTransaction();
        steps();
        return;
    }
    execute(begin);
    inTransaction_ = true;
    transactionEndedBy_.reset();
    try {
        steps();
        requireLiveTransaction();
        execute("COMMIT");
        inTransaction_ = false;
    } catch (...) {
        inTransaction_ = false;
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::copyPagesOf(Connection& source) {
    // SQLite copies from a connection that reads, but not from one that has begun to write.
    sqlite3_backup* copy = sqlite3_backup_init(handle_.get(), "main", source.handle_.get(), "main");
    if (copy == nullptr) throw lastError();
    sqlite3_backup_step(copy, -1);
    check(sqlite3_backup_finish(copy));
}

/// A batch that takes a failing disk for one row's failure must not go on to store the rest.
void Connection::requireLiveTransaction() const {
    if (transactionEndedBy_) throw RuntimeError(*transactionEndedBy_);
}

int Connection::waitWhileBusy(void* connection, int earlierTries) {
    auto& busySince = static_cast<Connection*>(connection)->busySince_;
    if (earlierTries == 0) busySince = std::chrono::steady_clock::now();
    return waitForLock(busySince);
}

void Connection::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (inTransaction_ && sqlite3_get_autocommit(handle_.get())) transactionEndedBy_ = lastError();
    throw lastError();
}

RuntimeError Connection::lastError() const {
    const std::string message = fromUtf8(sqlite3_errmsg(handle_.get()));
    const int detail = sqlite3_extended_errcode(handle_.get());
    if (detail == SQLITE_CONSTRAINT_UNIQUE || detail == SQLITE_CONSTRAINT_PRIMARYKEY)
        return RuntimeError(ErrorCode::DuplicateKey, brokenRule(message) + " in " + path_);

    const int systemError = sqlite3_system_errno(handle_.get());
    switch (sqlite3_errcode(handle_.get())) {
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH: return RuntimeError(ErrorCode::ValueRefused, brokenRule(message) + " in " + path_);
        case SQLITE_BUSY: return RuntimeError(ErrorCode::DatabaseLocked, path_);
        case SQLITE_CORRUPT: return RuntimeError(ErrorCode::DatabaseDamaged, path_);
        case SQLITE_NOTADB: return RuntimeError(ErrorCode::NotADatabase, path_);
        case SQLITE_FULL: return RuntimeError(ErrorCode::DiskFull, path_);
        case SQLITE_NOMEM: return RuntimeError(ErrorCode::OutOfMemory, path_);
        case SQLITE_PERM:
        case SQLITE_READONLY: return RuntimeError(ErrorCode::PermissionDenied, path_);
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: return fileError(systemError != 0 ? systemError : EIO, path_);
        default: return RuntimeError(ErrorCode::DatabaseFailure, path_ + " (" + message + ")");
    }
}

CompiledStatement Connection::borrow(const std::string& sql) {
    if (auto idle = idleStatements_.extract(sql)) return std::move(idle.mapped());
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void Connection::giveBack(std::string sql, CompiledStatement statement) {
    sqlite3_reset(statement.get());
    if (idleStatements_.size() >= mostIdleStatements) idleStatements_.clear();
    idleStatements_.emplace(std::move(sql), std::move(statement));
}

}  // namespace office
