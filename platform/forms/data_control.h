#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/forms/record_bar.h"

namespace office {

enum class DataAction {
    Cancel,
    MoveFirst,
    MovePrevious,
    MoveNext,
    MoveLast,
    AddNew,
    Update,
    Delete,
    Find,
    Refresh,
    Close,
    Unload
};

/// A record bar that shows one row of a table in the controls bound to it.
///
/// Each action runs Validate, then writes the bound controls that have changed, then acts; Delete writes nothing. It
/// answers false when Validate cancelled it. When a write fails it raises, and row and controls stay as they are.
///
/// A write that would overrule another user's change of a field is refused, and says what that user stored. The
/// typing stays on screen, and the next write asks whether it is to replace the other user's values or be dropped.
/// Where another user has deleted the row or changed its key, the next write asks whether the typing is to be stored
/// as a new row or dropped. A delete of a row that another user has changed since it was shown is refused, and shows
/// that user's values; a second delete goes through. A delete of a row that another user has deleted or given another
/// key deletes nothing, and reads the records again. A row that has taken the key of the one shown is another row.
class DataControl : public RecordBar {
public:
    DataControl(Container& container, const Design& design);

    /// The handler may set the action to Cancel. What it puts into bound controls is written to the row being *left*.
    /// The window's unloading is an action too: cancelling that one drops the changes, and a failed write keeps the
    /// window.
    Event<DataAction&> onValidate;
    /// After the controls have been filled from another row, a new one, or none.
    Event<> onReposition;
    /// A failure of an arrow or of the write at unloading is about to be shown. The handler may give it a title.
    Event<Message&> onError;

    /// A text box, combo, label or check box. Messages name the field by the caption it has in the window, else by
    /// its own name.
    void bind(Control& control, std::string field, std::string caption = {});
    /// The figures that are worked out from the others on every write; they need no bound control.
    void deriveWith(Derivation derivation);
    /// A field that the window fills in from others, as a key from a name and a number: messages name those, which
    /// the user can change.
    void makeOf(std::string field, std::vector<std::string> parts) { madeOf_[std::move(field)] = std::move(parts); }
    /// How the messages of a refused write name a row, such as "the record of stock # A1". By default, by its key.
    void nameRowsBy(std::function<std::string(const Row& row)> name) { nameRow_ = std::move(name); }

    /// Shows the first row. Raises, and stays closed, when the table cannot be read.
    void open(std::string_view path, const Table& table);
    /// Lets go of the file and empties the controls.
    bool close();
    bool isOpen() const { return source_.has_value(); }
    /// Both raise while the control is closed. After writing to the database directly, refresh.
    const Recordset& recordset() const;
    Database& database();
    /// A stored or a new row is shown. Without one, whatever is typed is written nowhere.
    bool hasRow() const { return source_ && source_->rows.hasRow(); }
    bool isAdding() const { return source_ && source_->rows.isAdding(); }

    /// The moves stop at the first and the last row, and answer false when there was none to go to.
    bool moveFirst();
    bool movePrevious();
    bool moveNext();
    bool moveLast();
    /// Without a match these answer false, and the row stays.
    bool findFirst(const Condition& condition);
    bool findNext(const Condition& condition);
    bool findPrevious(const Condition& condition);
    /// Takes in the rows that have been added elsewhere, and shows the first row.
    bool refresh();

    /// Empties the controls for a new row. Leaving it drops it, unless one of them has been changed.
    bool addNew();
    /// A stored new row stays current, and is the last until the next refresh.
    bool update();
    /// Deletes the row and shows the next, else the last, else none.
    bool remove();

    /// Whether a bound control shows something other than what it was filled with.
    bool changed() const;
    /// Before a move that the user asks for, as the arrows do: leaves the focused control, but only on a changed row.
    /// Leaving an empty box can fill it in, which must not happen to every row that is merely paged through.
    void finishTyping() const;
    /// Drops the changes, or the whole new row, and shows the stored row again. Runs no Validate.
    void cancelUpdate();

    /// What keeps the records from being changed. Each holds until it is lifted itself.
    enum class ReadOnlyReason { Asked, NoFile };
    bool readOnly() const { return !readOnlyReasons_.empty(); }
    bool readOnly(ReadOnlyReason reason) const { return readOnlyReasons_.contains(reason); }
    /// Writes the changes first. While read-only the controls take no typing, and adding and deleting raise.
    void setReadOnly(bool readOnly) { setReadOnly(ReadOnlyReason::Asked, readOnly); }
    void setReadOnly(ReadOnlyReason reason, bool holds);

private:
    struct Binding {
        Control& control;
        std::string field;
        std::string caption;
        Value filledWith;

        Value content() const;
        /// Sets a text only where it differs, so that the box sees no Change.
        void show(const Value& value) const;
        bool changed() const;
    };
    struct Source {
        Database database;
        Recordset rows;
    };
    using Move = void (Recordset::*)();
    using Find = bool (Recordset::*)(const Condition&);

    void followArrow(Arrow arrow);
    void unloading(bool& keepWindow);
    Message report(const RuntimeError& error) const;

    Recordset& rows();
    void requireOpen() const;
    void requireWritable() const;
    bool validate(DataAction action) const;
    /// Validates, and writes what has changed.
    bool prepare(DataAction action);
    bool go(DataAction action, Move forth, Move back);
    /// Moves `forth`, and `back` if that finds no row.
    bool travel(Move forth, Move back);
    bool find(Find search, const Condition& condition);

    bool mustWrite() const;
    void write();
    std::string rowName(const Row& row) const;
    std::string captionOf(const std::string& field) const;
    bool hasCaption(const std::string& field) const;

    // Another user's change of the row on screen.
    /// After the write was refused for overruling another user: takes that user's values as the row's, and leaves
    /// the controls as they are.
    RuntimeError refuseToOverrule();
    /// Where the typing would still overrule another user, asks whether it is to. If not, those controls show the
    /// other user's values again.
    void settleContest();
    /// The row on screen has gone. Answers whether the typing is to be stored as a new row; if not, it is dropped.
    RuntimeError orphaned(const Row& loaded);
    bool settleOrphan();
    void addOrphan();
    /// The typing for a row that has gone cannot be stored as a new row while another has the same value in a field
    /// that takes each value once.
    RuntimeError refuseDuplicateOrphan(const Row& typed, const RuntimeError& failure);
    /// Nor can a new row, which the user is still adding.
    RuntimeError refuseDuplicateNewRow(const Row& typed, const RuntimeError& failure);
    /// Nor a stored row given a value that another row has.
    RuntimeError refuseDuplicateChange(const Row& typed, const Row& stored, const RuntimeError& failure);
    /// Names the field by its caption and the value that another row than `own`, the row as stored, has; `advice`
    /// says how to go on.
    RuntimeError refuseDuplicate(const Row& typed, const RuntimeError& failure,
                                 const std::function<std::string(const std::string& caption)>& advice,
                                 const std::optional<Row>& own = std::nullopt);
    RuntimeError refuseToHide(const Row& shown);
    /// The row on screen has gone, or has another key: reads the records again, and shows it where it now stands.
    RuntimeError refuseToDeleteGone(const Row& shown);
    std::string contest(const std::vector<std::string>& fields) const;
    static std::vector<std::string> fieldNames(const Table& table, const std::vector<std::size_t>& positions);

    void markUnchanged();
    void fillControls();
    void showRow();

    std::vector<Binding> bindings_;
    std::map<std::string, std::vector<std::string>> madeOf_;
    std::function<std::string(const Row& row)> nameRow_;
    Derivation derivation_;
    std::optional<Source> source_;
    /// The fields of a refused write, in which another user's values now stand under the user's typing.
    std::vector<std::string> contested_;
    /// The row that the typing was for, when another user has deleted it or changed its key.
    std::optional<Row> orphan_;
    std::set<ReadOnlyReason> readOnlyReasons_;
    bool unloadRefused_ = false;
};

}  // namespace office
