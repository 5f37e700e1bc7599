#include "common/windows/record_editor.h"

#include "common/windows/retry_trap.h"
#include "platform/files/file_system.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr char stockNumberField[] = "StkNbr";

using Move = bool (DataControl::*)();

Move moveOf(const Key& key) {
    if (key.shift == 0 && key.code == keys::pageUp) return &DataControl::moveNext;
    if (key.shift == 0 && key.code == keys::pageDown) return &DataControl::movePrevious;
    if ((key.shift & keys::ctrl) && key.code == keys::home) return &DataControl::moveFirst;
    if ((key.shift & keys::ctrl) && key.code == keys::end) return &DataControl::moveLast;
    return nullptr;
}

}  // namespace

RecordEditor::RecordEditor(const RecordControls& controls, const Trap& dataControlTrap)
    : data_(controls.data), controls_(controls) {
    controls_.cmdSave.setEnabled(false);
    controls_.cmdCancel.setEnabled(false);
    data_.onValidate(dataControlTrap, [this](DataAction& action) {
        if (AddMode_) action = DataAction::Cancel;
    });
    data_.onError(dataControlTrap, [title = dataControlTrap.title](Message& message) { message.title = title; });
    data_.nameRowsBy([](const Row& row) { return "the record of stock # " + trimRight(row.text(stockNumberField)); });
}

void RecordEditor::open(std::string_view path, const Table& table) {
    const auto failure = failureOf([&] { data_.open(path, table); });
    if (data_.readOnly(DataControl::ReadOnlyReason::NoFile) != !hasFile()) {
        data_.setReadOnly(DataControl::ReadOnlyReason::NoFile, !hasFile());
        updateCommands();
    }
    if (failure) throw RuntimeError(*failure);
}

void RecordEditor::openAtStart(std::string_view path, const Table& table) {
    const auto failure = failureOf([&] { open(path, table); });
    if (failure && !(failure->is(ErrorCode::FileNotFound) && !ExistFile(path))) throw RuntimeError(*failure);
}

void RecordEditor::setReadOnly(bool readOnly) {
    data_.setReadOnly(readOnly);
    updateCommands();
}

void RecordEditor::add() {
    if (AddMode_) return;
    RetryTrap trap([](const RuntimeError& error) { return error.description() + "\r\rCANT ADD A RECORD"; });
    if (!trap.attempt([this] { data_.addNew(); })) {
        // Where a changed record could not be written this fails as well, and the changes stay in their boxes.
        failureOf([this] { data_.moveFirst(); });
        return;
    }
    onNewRecord.raise();
    setAddMode(true);
}

void RecordEditor::addIfNoRecord() {
    if (!data_.isOpen() || data_.readOnly() || data_.hasRow()) return;
    data_.refresh();
    if (!data_.hasRow()) add();
}

void RecordEditor::save() {
    const std::string stockNumber = trimRight(controls_.stockNumberBox.text());
    AddMode_ = false;
    if (const auto failure = failureOf([this] { data_.update(); })) {
        AddMode_ = true;
        throw RuntimeError(*failure);
    }
    setAddMode(false);
    data_.refresh();
    findStockNumber(stockNumber);
}

void RecordEditor::cancel() {
    if (ask({"YOU ARE ABOUT TO LOSE THIS RECORD.\rIS THIS WHAT YOU WANT TO DO"}, Buttons::YesNo) == Answer::Yes)
        dropNewRecord();
}

void RecordEditor::dropNewRecord() {
    if (!AddMode_) return;
    data_.cancelUpdate();
    setAddMode(false);
    data_.moveFirst();
}

void RecordEditor::remove() {
    if (isBlank(controls_.stockNumberBox.text())) return;
    if (ask({"YOU ARE ABOUT TO DELETE THIS RECORD, IS THIS OK"}, Buttons::YesNoCancel) != Answer::Yes) return;
    data_.remove();
    addIfNoRecord();
    controls_.firstBox.setFocus();
}

void RecordEditor::find(std::string_view prompt, std::string_view field, std::size_t length) {
    const std::string text = left(trim(inputBox(prompt, "FIND RECORD").value_or("")), length);
    if (text.empty()) return;
    reload();
    const std::string name(field);
    if (!data_.findFirst({name, Is::Equal, text})) data_.findFirst({name, Is::Greater, text});
    controls_.firstBox.setFocus();
}

void RecordEditor::moveByKey(Key& key) {
    const Move move = moveOf(key);
    if (!move) return;
    key.cancel();
    if (AddMode_ || !data_.hasRow()) return;
    data_.finishTyping();
    (data_.*move)();
}

void RecordEditor::reload() {
    const std::string stockNumber = controls_.stockNumberBox.text();
    data_.refresh();
    findStockNumber(stockNumber);
}

void RecordEditor::setAddMode(bool adding) {
    AddMode_ = adding;
    data_.setText(adding ? "Add Mode" : "  RECORD");

    // The focus moves before its button is disabled. Without a record it avoids the first box, which would start one.
    controls_.cmdAdd.setEnabled(true);
    (data_.hasRow() ? controls_.firstBox : controls_.cmdAdd).setFocus();
    for (Button* button : {&controls_.cmdSave, &controls_.cmdCancel}) button->setEnabled(adding);
    updateCommands();
}

void RecordEditor::updateCommands() {
    controls_.cmdAdd.setEnabled(canChange());
    controls_.cmdDelete.setEnabled(canChange());
    controls_.cmdFind.setEnabled(canFind());
    onModeChange.raise();
}

void RecordEditor::findStockNumber(const std::string& stockNumber) {
    data_.findFirst({stockNumberField, Is::Equal, stockNumber});
}

}  // namespace office
