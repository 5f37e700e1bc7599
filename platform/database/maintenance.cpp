#include "platform/database/maintenance.h"

#include <chrono>
#include <functional>

#include "platform/database/connection.h"
#include "platform/database/database.h"
#include "platform/database/sql.h"
#include "platform/files/draft_file.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace office {
namespace {

std::string journalOf(std::string_view path) {
    return std::string(path) + "-journal";
}

/// SQLite would play a journal that has lost its database into the next file of that name.
void deleteJournal(std::string_view path) {
    if (ExistFile(journalOf(path))) deleteFile(journalOf(path));
}

/// Has `fill` write an empty file beside `path`, which gets that name only when it is complete.
void makeNewFile(std::string_view path, const std::function<void(const std::string& draft)>& fill) {
    if (ExistFile(path)) throw RuntimeError(ErrorCode::FileAlreadyExists, path);
    DraftFile draft(path, 0666);
    fill(draft.path());
    draft.file().flushToDisk();
    deleteJournal(path);
    renameFile(draft.path(), path);
    draft.renamed();
}

/// SQLite takes a file that was cut down to nothing for a sound database.
void requireContent(const std::string& path) {
    if (fileSize(path) == 0) throw RuntimeError(ErrorCode::NotADatabase, path);
}

bool isSound(Connection& connection) {
    Statement check(connection, "PRAGMA integrity_check(1)");
    return check.step() && check.bytes(0) == "ok";
}

void requireOwn(const std::string& path, const Table& table) {
    switch (contentOf(path, table)) {
        case DatabaseContent::Own: return;
        case DatabaseContent::Foreign: throw RuntimeError(ErrorCode::NotADatabase, path);
        case DatabaseContent::Unsound:
        case DatabaseContent::Nothing: throw RuntimeError(ErrorCode::DatabaseDamaged, path);
    }
}

/// Whether SQLite can read the file's pages and rows, though its indexes may disagree with them.
bool isReadable(Connection& connection) {
    Statement check(connection, "PRAGMA quick_check(1)");
    return check.step() && check.bytes(0) == "ok";
}

bool isReadable(const std::string& path) {
    const auto failure = failureOf([&] {
        requireContent(path);
        Connection connection(path, path);
        if (!isReadable(connection)) throw RuntimeError(ErrorCode::DatabaseDamaged, path);
    });
    if (failure && !(failure->is(ErrorCode::DatabaseDamaged) || failure->is(ErrorCode::NotADatabase)))
        throw RuntimeError(*failure);
    return !failure;
}

/// Row for row, whatever order the files keep them in; the primary key keeps the rows of each file apart.
bool holdSameRows(const std::string& path, const std::string& copy, const Table& table) {
    Connection connection(path, path);
    Statement(connection, "ATTACH ? AS copy").bindBytes(nativePath(copy)).step();
    const std::string name = '"' + table.name() + '"';
    const std::string count = "(SELECT count(*) FROM main." + name + ") = (SELECT count(*) FROM copy." + name + ")";
    const std::string missing = "SELECT * FROM main." + name + " EXCEPT SELECT * FROM copy." + name;
    bool same = false;
    const auto compare = [&] {
        Statement query(connection, "SELECT " + count + " AND NOT EXISTS (" + missing + ")");
        same = query.step() && query.whole(0) == 1;
    };
    // Files of different layouts cannot be compared, and do not hold the same rows.
    const auto failure = failureOf(compare);
    Statement(connection, "DETACH copy").step();
    if (failure && !failure->is(ErrorCode::DatabaseFailure)) throw RuntimeError(*failure);
    return same;
}

void deleteDatabaseFile(std::string_view path) {
    deleteFile(path);
    deleteJournal(path);
}

}  // namespace

DatabaseContent contentOf(std::string_view path, const Table& table) {
    if (fileSize(path) == 0) return DatabaseContent::Nothing;
    try {
        Connection connection(path, path);
        if (!isSound(connection)) return DatabaseContent::Unsound;
        return hasFieldsOfEveryLayout(connection, table) ? DatabaseContent::Own : DatabaseContent::Foreign;
    } catch (const RuntimeError& error) {
        if (error.is(ErrorCode::DatabaseDamaged) || error.is(ErrorCode::NotADatabase)) return DatabaseContent::Unsound;
        throw;
    }
}

bool holdsNoRows(std::string_view path, const Table& table) {
    switch (contentOf(path, table)) {
        case DatabaseContent::Nothing: return true;
        case DatabaseContent::Own: break;
        case DatabaseContent::Foreign:
        case DatabaseContent::Unsound: return false;
    }
    Connection connection(path, path);
    return !Statement(connection, "SELECT 1 FROM \"" + table.name() + "\" LIMIT 1").step();
}

std::vector<KeptCopy> copiesThatMayHoldRows(const std::vector<std::string>& copies, const Table& table) {
    std::vector<KeptCopy> kept;
    for (const std::string& copy : copies) {
        if (!ExistFile(copy)) continue;
        DatabaseContent content = DatabaseContent::Nothing;
        std::size_t rows = 0;
        const auto failure = failureOf([&] {
            content = contentOf(copy, table);
            if (content == DatabaseContent::Own) rows = Database(copy, table).count();
        });
        if (failure) {
            kept.push_back({copy, std::nullopt, failure});
        } else if (content == DatabaseContent::Unsound) {
            kept.push_back({copy, std::nullopt, RuntimeError(ErrorCode::DatabaseDamaged, copy)});
        } else if (rows > 0) {
            kept.push_back({copy, rows, std::nullopt});
        }
    }
    return kept;
}

void createDatabase(std::string_view path, const Table& table) {
    if (ExistFile(path)) throw RuntimeError(ErrorCode::FileAlreadyExists, path);
    const FileLock lock(path, FileLock::Mode::Exclusive);
    makeNewFile(path, [&](const std::string& draft) {
        Connection connection(draft, path);
        connection.transaction([&] { connection.execute(sql::createTable(table)); });
    });
}

bool createDatabaseUnlessThere(std::string_view path, const Table& table) {
    const auto firstTry = std::chrono::steady_clock::now();
    while (!ExistFile(path)) {
        const auto failure = failureOf([&] { createDatabase(path, table); });
        if (!failure) return true;
        // The other program had it ready between the look and the lock.
        if (failure->is(ErrorCode::FileAlreadyExists)) return false;
        if (!failure->is(ErrorCode::DatabaseInUse)) throw RuntimeError(*failure);
        if (!waitForLock(firstTry)) throw RuntimeError(ErrorCode::DatabaseLocked, path);
    }
    return false;
}

void SoleAccess::whileHolding(const Table& table, const std::function<void(Database& rows)>& steps) {
    finishInterruptedWrite();
    requireContent(path_);
    held_ = std::make_shared<Connection>(path_, path_);
    const auto failure = failureOf([&] {
        held_->hold([&] {
            Database rows(held_, table);
            steps(rows);
        });
    });
    held_.reset();
    if (failure) throw RuntimeError(*failure);
}

void SoleAccess::onConnection(const std::function<void(Connection& connection)>& work) const {
    if (held_) return work(*held_);
    requireContent(path_);
    Connection connection(path_, path_);
    work(connection);
}

void SoleAccess::repair() const {
    onConnection([&](Connection& connection) {
        if (isSound(connection)) return;
        // Kept in memory until it has proved to help, so that a failed repair does not touch the file.
        connection.execute("PRAGMA cache_spill = OFF");
        connection.transaction([&] {
            connection.execute("REINDEX");
            if (!isSound(connection)) throw RuntimeError(ErrorCode::DatabaseDamaged, path_);
        });
    });
}

void SoleAccess::compact() const {
    requireContent(path_);
    Connection(path_, path_).execute("VACUUM");
}

void SoleAccess::compactInto(std::string_view target) const {
    requireContent(path_);
    Connection connection(path_, path_);
    makeNewFile(target, [&](const std::string& draft) {
        Statement(connection, "VACUUM INTO ?").bindBytes(nativePath(draft)).step();
    });
}

void SoleAccess::copyTo(std::string_view target) const {
    if (!held_) finishInterruptedWrite();
    // The target may be the only copy that can still be read.
    if (ExistFile(target) && !(held_ ? isReadable(*held_) : isReadable(path_)))
        throw RuntimeError(ErrorCode::DatabaseDamaged, path_);
    // Another file of this one, opened and closed, would end the hold's locks.
    if (!held_) return copyFile(path_, target);
    DraftFile draft(target, 0666);
    {
        Connection copy(draft.path(), target);
        copy.execute("PRAGMA journal_mode = OFF");
        copy.copyPagesOf(*held_);
    }
    moveFileOver(draft.path(), target);
    draft.renamed();
}

void SoleAccess::replaceWith(std::string_view source) const {
    finishInterruptedWrite();
    deleteJournal(path_);
    moveFileOver(source, path_);
}

void SoleAccess::remove() const {
    deleteFile(path_);
    deleteJournal(path_);
}

void SoleAccess::finishInterruptedReplace(std::string_view copy, const Table& table) const {
    const std::string copyPath(copy);
    if (folderExists(copy)) throw RuntimeError(ErrorCode::PathAccess, copy);
    if (!ExistFile(copy)) return;
    const bool databaseIsThere = ExistFile(path_);
    if (databaseIsThere) requireOwn(path_, table);

    // A copy that another program has open is waited for as any locked file is, and goes only once it is let go.
    const FileLock copyLock(copy, FileLock::Mode::ExclusiveWhenFree);
    switch (contentOf(copy, table)) {
        case DatabaseContent::Nothing: return deleteDatabaseFile(copy);
        // Whatever keeps it from being read, it may hold the only rows.
        case DatabaseContent::Unsound: throw RuntimeError(ErrorCode::DatabaseDamaged, copy);
        case DatabaseContent::Foreign: throw RuntimeError(ErrorCode::NotADatabase, copy);
        case DatabaseContent::Own: break;
    }
    if (!databaseIsThere) {
        deleteJournal(path_);
        return renameFile(copy, path_);
    }
    if (!holdSameRows(path_, copyPath, table)) throw RuntimeError(ErrorCode::FileAlreadyExists, copy);
    deleteDatabaseFile(copy);
}

/// After a writer was killed the file is whole only together with its journal, until it is next opened.
void SoleAccess::finishInterruptedWrite() const {
    if (ExistFile(path_) && ExistFile(journalOf(path_))) Connection(path_, path_);
}

}  // namespace office
