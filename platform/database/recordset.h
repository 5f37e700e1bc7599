#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/database/derivation.h"
#include "platform/database/selection.h"
#include "platform/database/table.h"

namespace office {

class Connection;

/// A table's rows in one order, with one of them current. It starts on the first.
///
/// It holds the rows that the table had at the last requery and reads a row when it comes to it, so it shows others'
/// changes and passes over rows they have deleted, but sees rows they have added only after a requery. A row that
/// others have given another key counts as deleted, and so does the row that has taken its key since. A call that
/// raises changes nothing. A move, a find that matches, a delete or a requery drops changes that were not updated.
class Recordset {
public:
    /// Before the first row, and after the last. Both hold when there are no rows.
    bool bof() const;
    bool eof() const;
    /// False at BOF and EOF and after a delete, unless a row is being added.
    bool hasRow() const { return edited_ || stored_; }
    /// The current row, with the changes made so far. Raises NoCurrentRecord when there is none.
    const Row& row() const;
    std::size_t recordCount() const { return positions_.size(); }

    /// A move that has nowhere to go ends at BOF or EOF; none raises for that.
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

    /// Each answers whether a row matched. If none did, the current row stays.
    bool findFirst(const Condition& condition);
    bool findNext(const Condition& condition);
    bool findPrevious(const Condition& condition);
    bool noMatch() const { return noMatch_; }

    /// Begins a new row, all Null.
    void addNew();
    bool isAdding() const { return adding_; }
    /// Changes a field of the new row, or begins or continues an edit of the current one.
    void set(std::string_view field, Value value);
    /// Worked out on every write from now on.
    void deriveWith(Derivation derivation) { derivation_ = std::move(derivation); }
    /// Stores the new row or the changed fields. A new row stays current, and is the last until the next requery.
    /// Refuses, as Database::update does, to overrule another user's change of a field. The current row is then the
    /// row as stored, with what others have changed in the other fields.
    void update();
    /// Drops the new row or the changes; the row that was current before is so again.
    void cancelUpdate();
    /// Deletes the current row. No row is current until the next move. Raises, deleting nothing, WriteConflict when
    /// another user has changed the row since it was read, since that change would go unseen, and RecordDeleted when
    /// another has deleted it or changed its key.
    void remove();

    /// Reads the rows afresh and goes to the first.
    void requery();
    /// Reads the rows afresh and goes to the current one, under the key it has now; to the first where it has gone.
    void requeryStayingOnRow();
    /// Reads the current row afresh, as others have left it, and drops the changes. Without a row it does nothing;
    /// when the row has gone, none is current.
    void reread();

private:
    friend class Database;
    using Position = std::ptrdiff_t;
    enum Step { Backward = -1, Forward = 1 };

    Recordset(std::shared_ptr<Connection> connection, Table table, Order order);

    Position end() const { return std::ssize(ids_); }
    /// Of the current row. Raises RecordDeleted where the row has gone since it was read.
    const RowId& currentId() const;
    void moveFrom(Position start, Step step);
    bool findFrom(Position start, Step step, const Condition& condition);
    std::optional<Position> nearestMatch(Position start, Step step, const Condition& condition) const;
    bool arriveAt(Position position);
    void standAt(Position position, std::optional<Row> row);
    void place(const RowId& id, Position position);
    void forget(Position position);

    std::shared_ptr<Connection> connection_;
    Table table_;
    Order order_;
    Derivation derivation_;

    /// A deleted row leaves a gap, so that the others keep their positions.
    std::vector<std::optional<RowId>> ids_;
    /// By key.
    std::unordered_map<std::string, Position> positions_;
    /// Whether the keys still stand as the database would sort them; an update can end that.
    bool sorted_ = true;

    Position position_ = 0;
    std::optional<Row> stored_;
    std::optional<Row> edited_;
    bool adding_ = false;
    bool noMatch_ = false;
};

}  // namespace office
