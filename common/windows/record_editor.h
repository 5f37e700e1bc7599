#pragma once

// The record commands that the inventory's and the deal log's record windows have in common. Both keep their records
// by stock number, in a field named StkNbr. The window registers the handlers, under its own error titles.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"

namespace office {

struct RecordControls {
    DataControl& data;
    Button& cmdAdd;
    Button& cmdDelete;
    Button& cmdFind;
    Button& cmdSave;
    Button& cmdCancel;
    Control& firstBox;  ///< Gets the focus after each command.
    Control& stockNumberBox;
};

/// A record window either browses, and the data control then writes changes as it leaves a record, or it adds a record
/// that only Save stores. While it adds, the data control is refused every action.
class RecordEditor {
public:
    /// The trap's title also heads a failure of the data control's own writes.
    RecordEditor(const RecordControls& controls, const Trap& dataControlTrap);
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    /// After the buttons and the data control's caption have followed the mode; for the window's menus.
    Event<> onModeChange;
    /// The boxes show a new, empty record, which the handler may start to fill in.
    Event<> onNewRecord;

    bool AddMode() const { return AddMode_; }
    /// Whether the file of records is open, so that records can be found.
    bool hasFile() const { return data_.isOpen(); }
    /// For Add and Delete, and the window's commands that change records: neither while adding nor while read-only.
    bool canChange() const { return !AddMode_ && !data_.readOnly(); }
    bool canFind() const { return !AddMode_ && hasFile(); }

    /// Opens the file of records. One that cannot be opened raises, and until a later opening succeeds, the window
    /// takes no record: the data control is read-only for want of a file, which no other reason lifts, and Add,
    /// Delete, Find and Save are off.
    void open(std::string_view path, const Table& table);
    /// As open, for the window's first opening, but a file that is missing goes unsaid: the program's start has just
    /// said why, having made none.
    void openAtStart(std::string_view path, const Table& table);
    /// While a report reads the records, say. Writes a changed record first.
    void setReadOnly(bool readOnly);

    /// Does nothing while adding. A failure is tried again, and then put to the user.
    void add();
    /// For a box's GotFocus: an empty table starts a new record at once.
    void addIfNoRecord();
    /// Stores the new record and shows it in its place. A failure raises, and leaves the mode and the boxes as they
    /// are.
    void save();
    /// Asks, then drops the new record.
    void cancel();
    /// Drops a new record without asking and shows the first stored one. Does nothing while browsing.
    void dropNewRecord();
    /// Asks, deletes the record and shows the next, or starts a new one when none is left. A failure raises.
    void remove();

    /// Asks for a text and shows the first record whose field equals its first `length` characters, else the first
    /// whose field sorts after them. With no answer or no such record, the current one stays.
    void find(std::string_view prompt, std::string_view field, std::size_t length);
    /// PageUp goes to the next record and PageDown to the previous, Ctrl+Home and Ctrl+End to the ends. What was typed
    /// is stored in its proper form first. Uses up the keys that it knows.
    void moveByKey(Key& key);

    /// Takes in the records that have been added since, and stays on the current one if it is still there.
    void reload();

private:
    void setAddMode(bool adding);
    /// The buttons follow the mode, and then the window's menus.
    void updateCommands();
    void findStockNumber(const std::string& stockNumber);

    DataControl& data_;
    RecordControls controls_;
    bool AddMode_ = false;
};

}  // namespace office
