#pragma once

// Database files as wholes. Never copy, rename or delete one with the plain file functions.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/file_lock.h"
#include "platform/database/table.h"

namespace office {

class Connection;
class Database;

/// The file appears complete or not at all. Raises when there is one already.
void createDatabase(std::string_view path, const Table& table);
/// Creates the database unless it is there, for a file that any of several programs may be first to need. One that
/// another program is creating at that moment is waited for as a locked database is, and raises DatabaseLocked as
/// that does. Answers whether this call created it.
bool createDatabaseUnlessThere(std::string_view path, const Table& table);

/// What a file holds, as one that may take a database's place.
enum class DatabaseContent { Own, Foreign, Unsound, Nothing };
/// Whether a file is a sound database of one of the table's layouts, another program's, damaged or no database at
/// all, or empty. Raises when it cannot be read now, as when it is locked or its disk fails.
DatabaseContent contentOf(std::string_view path, const Table& table);
/// Whether a file holds no rows for all that can be told: it is empty, or a sound database of one of the table's
/// layouts whose table has none. Raises as contentOf does.
bool holdsNoRows(std::string_view path, const Table& table);

/// A copy of a database that has gone, which may hold its only rows.
struct KeptCopy {
    std::string path;
    /// The rows of one of the table's layouts that it holds; none where it cannot be read.
    std::optional<std::size_t> rows;
    /// Why it cannot be read: it is damaged or no database, or cannot be read just now.
    std::optional<RuntimeError> error;
};
/// The `copies` that may hold the only rows of a database that has gone: those with rows of one of the table's
/// layouts, and those that cannot be read, now or at all. A new, empty database beside them would take their place at
/// the next backup, so none is made while there is one. An empty copy, another program's and a folder hold none.
std::vector<KeptCopy> copiesThatMayHoldRows(const std::vector<std::string>& copies, const Table& table);

/// Keeps everyone else out of a database for as long as it exists. A call that fails leaves the database as it was.
class SoleAccess {
public:
    /// Raises DatabaseInUse while the database is open anywhere, in this program too.
    explicit SoleAccess(std::string_view path) : path_(path), lock_(path, FileLock::Mode::Exclusive) {}

    /// Keeps out every other writer too, programs that leave our lock alone included, while `steps` work on the rows:
    /// from their start to the commit at their end nobody else changes the file, and if they raise, it is as it was.
    /// Inside, copyTo and repair work within the same hold, and copyTo comes before any change. Raises as opening a
    /// Database does.
    void whileHolding(const Table& table, const std::function<void(Database& rows)>& steps);

    /// Checks the whole file and rebuilds indexes that are wrong. Raises DatabaseDamaged when that is not enough.
    void repair() const;
    /// Gives back the room that deleted rows took. Not inside a hold.
    void compact() const;
    /// Writes a compacted copy. Raises when `target` exists. Not inside a hold.
    void compactInto(std::string_view target) const;
    /// Writes an exact copy, also of a damaged file (inside a hold, page for page), and replaces `target` with it in
    /// one step. Raises DatabaseDamaged, and leaves `target` as it is, for a database whose pages or rows cannot be
    /// read while `target` exists.
    void copyTo(std::string_view target) const;
    /// Moves the file `source` into the database's place in one step.
    void replaceWith(std::string_view source) const;
    /// Deletes the database, whatever state it is in.
    void remove() const;

    /// Finishes what a compactInto `copy` and the replaceWith after it left when they were cut short, and touches no
    /// other file of that name. The copy gets its name only when it is complete, and the database loses its own only
    /// to the copy. So the copy takes the database's place only where the database is missing and the copy is sound
    /// and of one of `table`'s layouts; beside the database it goes only when it holds the very same rows. An empty
    /// copy, which holds nothing, goes too. Raises, and changes nothing, for any other: the database's own error when
    /// it is damaged or has none of the layouts, for then it cannot be told which file holds the rows; and the copy's,
    /// naming it, for another program's database (NotADatabase), a copy with other rows, a copy that is damaged or no
    /// database at all (DatabaseDamaged), for it may hold the only rows, one that cannot be read now and a folder.
    /// A copy that is locked is waited for as an opening waits, and then raises DatabaseLocked.
    void finishInterruptedReplace(std::string_view copy, const Table& table) const;

private:
    void finishInterruptedWrite() const;
    /// Runs `work` on the hold's connection, else on one of its own.
    void onConnection(const std::function<void(Connection& connection)>& work) const;

    std::string path_;
    FileLock lock_;
    std::shared_ptr<Connection> held_;
};

}  // namespace office
