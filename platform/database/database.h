#pragma once

// A database is one SQLite file with one table. Several programs, on several machines, may have it open at once.
// Every failure raises an error that names the file: DuplicateKey and ValueRefused concern only the row being written.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/derivation.h"
#include "platform/database/maintenance.h"
#include "platform/database/recordset.h"
#include "platform/database/selection.h"
#include "platform/database/table.h"

namespace office {

class Connection;

/// An open database, closed when it and its recordsets have gone. It holds no lock on the rows between calls.
class Database {
public:
    /// Never creates a file. One that is missing, locked, damaged, of another format, without the table or with a table
    /// of none of our own layouts raises, and is left as it is.
    Database(std::string_view path, const Table& table);

    const Table& table() const { return table_; }

    /// For a window to move about in. Reports and imports are faster with the calls below.
    Recordset recordset(Order order = {}) const;

    std::size_t count(const std::optional<Condition>& where = {}) const;
    /// The first such row in the table's order.
    std::optional<Row> find(const Condition& where) const;
    /// One pass over the rows. Other programs cannot write meanwhile, so `visit` must not wait for the user.
    void forEachRow(const Selection& selection, const std::function<void(const Row&)>& visit) const;
    std::vector<Row> rows(const Selection& selection = {}) const;

    void insert(const Row& row);
    /// Writes the fields in which `edited` differs from `stored`, and so keeps what others have changed in the rest.
    /// Raises RecordDeleted when the row is there no longer, and WriteConflict, writing nothing, when another user has
    /// changed one of those fields since `stored` was read.
    void update(const Row& stored, const Row& edited);
    /// Answers how many rows went. A long purge can go `atMost` rows at a time.
    std::size_t remove(const Condition& where, std::optional<std::size_t> atMost = {});
    void removeAll();

    /// Runs `writes` in one transaction, which is many times faster than one for each row. A refused row raises inside
    /// it and spoils nothing, so `writes` may catch that and go on. If batch itself raises, nothing was stored. Other
    /// programs wait meanwhile: keep it to a second or so, and show no message box from inside.
    void batch(const std::function<void()>& writes);
    /// As batch, but holds the file's write lock before `writes` begin, having waited for other programs' reads as for
    /// any lock: for writes beside which something outside the file changes, which must come about only if they do.
    void batchAlone(const std::function<void()>& writes);

    /// Gives a table without rows the layout of the definition, and answers whether it had none. Safe while others
    /// have the file open.
    bool recreateIfEmpty();
    /// Whether the file's table, which may be of an older layout, has the field.
    bool hasField(std::string_view name) const;
    /// Appends those of the fields that the file's table lacks, all or none. Existing rows hold Null in them.
    void addMissingFields(const std::vector<Field>& fields);

private:
    friend class SoleAccess;
    /// On a connection that its maker has seen to the lock of.
    Database(std::shared_ptr<Connection> connection, const Table& table);

    std::shared_ptr<Connection> connection_;
    Table table_;
};

/// The positions of the fields that `edited` changes from `stored`, and that another user has changed meanwhile, in
/// `current`, to a value of their own. Where both stored the same value, nothing is lost and nobody is overruled.
/// Derived fields are worked out again, and overrule nobody.
std::vector<std::size_t> overruledChanges(const Row& stored, const Row& edited, const Row& current,
                                          const Derivation& derivation = {});

}  // namespace office
