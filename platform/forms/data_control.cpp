#include "platform/forms/data_control.h"

#include <algorithm>
#include <utility>

#include "platform/forms/controls.h"
#include "platform/forms/message_box.h"
#include "platform/forms/window.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

void lock(Control& control, bool locked) {
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        box->setLocked(locked);
    } else if (!dynamic_cast<Label*>(&control)) {
        control.setEnabled(!locked);
    }
}

}  // namespace

DataControl::DataControl(Container& container, const Design& design) : RecordBar(container, design) {
    onArrow("", [this](Arrow arrow) { followArrow(arrow); });
    window().onUnload("", [this](bool& keepWindow) { unloading(keepWindow); });
}

void DataControl::bind(Control& control, std::string field, std::string caption) {
    Binding& binding = bindings_.emplace_back(Binding{control, std::move(field), std::move(caption), {}});
    binding.filledWith = binding.content();
}

void DataControl::deriveWith(Derivation derivation) {
    derivation_ = std::move(derivation);
    if (isOpen()) source_->rows.deriveWith(derivation_);
}

void DataControl::open(std::string_view path, const Table& table) {
    if (!close()) return;
    const Database database(path, table);
    source_ = Source{database, database.recordset()};
    source_->rows.deriveWith(derivation_);
    showRow();
}

bool DataControl::close() {
    if (!isOpen()) return true;
    if (!prepare(DataAction::Close)) return false;
    source_.reset();
    showRow();
    return true;
}

const Recordset& DataControl::recordset() const {
    requireOpen();
    return source_->rows;
}

Database& DataControl::database() {
    requireOpen();
    return source_->database;
}

bool DataControl::moveFirst() {
    return go(DataAction::MoveFirst, &Recordset::moveFirst, &Recordset::moveFirst);
}

bool DataControl::movePrevious() {
    return go(DataAction::MovePrevious, &Recordset::movePrevious, &Recordset::moveFirst);
}

bool DataControl::moveNext() {
    return go(DataAction::MoveNext, &Recordset::moveNext, &Recordset::moveLast);
}

bool DataControl::moveLast() {
    return go(DataAction::MoveLast, &Recordset::moveLast, &Recordset::moveLast);
}

bool DataControl::findFirst(const Condition& condition) {
    return find(&Recordset::findFirst, condition);
}

bool DataControl::findNext(const Condition& condition) {
    return find(&Recordset::findNext, condition);
}

bool DataControl::findPrevious(const Condition& condition) {
    return find(&Recordset::findPrevious, condition);
}

bool DataControl::refresh() {
    if (!prepare(DataAction::Refresh)) return false;
    rows().requery();
    showRow();
    return true;
}

bool DataControl::addNew() {
    requireWritable();
    if (!prepare(DataAction::AddNew)) return false;
    rows().addNew();
    showRow();
    return true;
}

bool DataControl::update() {
    if (!validate(DataAction::Update)) return false;
    if (isAdding() || mustWrite()) write();
    return true;
}

bool DataControl::remove() {
    requireWritable();
    if (!validate(DataAction::Delete)) return false;
    const Row shown = rows().row();
    if (const auto failure = failureOf([this] { rows().remove(); })) {
        if (failure->is(ErrorCode::WriteConflict)) throw refuseToHide(shown);
        if (failure->is(ErrorCode::RecordDeleted)) throw refuseToDeleteGone(shown);
        throw RuntimeError(*failure);
    }
    travel(&Recordset::moveNext, &Recordset::moveLast);
    return true;
}

bool DataControl::changed() const {
    return std::ranges::any_of(bindings_, &Binding::changed);
}

void DataControl::finishTyping() const {
    if (changed()) leaveFocusedControl();
}

void DataControl::cancelUpdate() {
    if (isOpen()) rows().cancelUpdate();
    showRow();
}

void DataControl::setReadOnly(ReadOnlyReason reason, bool holds) {
    if (holds == this->readOnly(reason)) return;
    const bool wasReadOnly = readOnly();
    if (holds && mustWrite()) update();
    if (holds) {
        readOnlyReasons_.insert(reason);
    } else {
        readOnlyReasons_.erase(reason);
    }
    if (readOnly() == wasReadOnly) return;
    for (const Binding& binding : bindings_) lock(binding.control, readOnly());
    if (!readOnly() && !isAdding()) fillControls();
}

Value DataControl::Binding::content() const {
    if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return box->checked();
    return control.text();
}

void DataControl::Binding::show(const Value& value) const {
    if (auto* box = dynamic_cast<CheckBox*>(&control)) {
        box->setChecked(value.isYes());
    } else if (control.text() != value.text()) {
        control.setText(value.text());
    }
}

bool DataControl::Binding::changed() const {
    return content() != filledWith;
}

void DataControl::followArrow(Arrow arrow) {
    if (!isOpen()) return;
    finishTyping();
    const auto failure = failureOf([&] {
        switch (arrow) {
            case Arrow::First: moveFirst(); break;
            case Arrow::Previous: movePrevious(); break;
            case Arrow::Next: moveNext(); break;
            case Arrow::Last: moveLast(); break;
        }
    });
    if (failure) showMessage(report(*failure));
}

void DataControl::unloading(bool& keepWindow) {
    if (!isOpen() || keepWindow) return;
    const auto failure = failureOf([this] { prepare(DataAction::Unload); });
    if (!failure) return;

    Message message = report(*failure);
    if (!std::exchange(unloadRefused_, true)) {
        showMessage(message);
        keepWindow = true;
        return;
    }
    // A file that cannot be written must not hold the user in the program for good.
    message.text += "\n\nCLOSE AND LOSE THE CHANGES TO THIS RECORD ?";
    keepWindow = ask(message, Buttons::YesNo, Answer::No) != Answer::Yes;
}

Message DataControl::report(const RuntimeError& error) const {
    Message message = errorMessage("", error);
    onError.raise(message);
    return message;
}

Recordset& DataControl::rows() {
    requireOpen();
    return source_->rows;
}

void DataControl::requireOpen() const {
    if (!isOpen()) throw RuntimeError(ErrorCode::DatabaseFailure, "the database is not open");
}

void DataControl::requireWritable() const {
    if (readOnly()) throw RuntimeError(ErrorCode::PermissionDenied, "the records cannot be changed just now");
}

bool DataControl::validate(DataAction action) const {
    requireOpen();
    onValidate.raise(action);
    return action != DataAction::Cancel;
}

bool DataControl::prepare(DataAction action) {
    if (!validate(action)) return false;
    if (mustWrite()) write();
    return true;
}

bool DataControl::go(DataAction action, Move forth, Move back) {
    return prepare(action) && travel(forth, back);
}

bool DataControl::travel(Move forth, Move back) {
    bool arrived = false;
    SkippedSteps steps;
    steps.attempt([&] {
        (rows().*forth)();
        arrived = hasRow();
        if (!arrived) (rows().*back)();
    });
    // However far the recordset got, the controls must not go on showing another row.
    showRow();
    steps.raiseLastFailure();
    return arrived;
}

bool DataControl::find(Find search, const Condition& condition) {
    if (!prepare(DataAction::Find) || !(rows().*search)(condition)) return false;
    showRow();
    return true;
}

bool DataControl::mustWrite() const {
    return (hasRow() || orphan_) && !readOnly() && changed();
}

void DataControl::write() {
    if (orphan_) {
        settleOrphan() ? addOrphan() : markUnchanged();
        return;
    }
    const bool adding = isAdding();
    if (!adding) settleContest();
    const auto failure = failureOf([&] {
        for (const Binding& binding : bindings_) {
            // An unticked box of a new row says No, where an empty text box says nothing.
            const Value content = binding.content();
            if (binding.changed() || (adding && content.as<bool>())) rows().set(binding.field, content);
        }
        rows().update();
    });
    if (!failure) return fillControls();

    // The controls alone keep the changes, since the user may take one back before the next try.
    if (adding) {
        const Row typed = rows().row();
        rows().addNew();
        if (failure->is(ErrorCode::DuplicateKey)) throw refuseDuplicateNewRow(typed, *failure);
    } else {
        const Row typed = rows().row();
        rows().cancelUpdate();
        if (failure->is(ErrorCode::DuplicateKey)) throw refuseDuplicateChange(typed, rows().row(), *failure);
    }
    if (failure->is(ErrorCode::WriteConflict)) throw refuseToOverrule();
    if (failure->is(ErrorCode::RecordDeleted)) throw orphaned(rows().row());
    throw RuntimeError(*failure);
}

std::string DataControl::rowName(const Row& row) const {
    return nameRow_ ? nameRow_(row) : "the record " + row.text(row.table().primaryKey().name);
}

std::string DataControl::captionOf(const std::string& field) const {
    return hasCaption(field) ? std::ranges::find(bindings_, field, &Binding::field)->caption : field;
}

bool DataControl::hasCaption(const std::string& field) const {
    const auto bound = std::ranges::find(bindings_, field, &Binding::field);
    return bound != bindings_.end() && !bound->caption.empty();
}

void DataControl::markUnchanged() {
    for (Binding& binding : bindings_) binding.filledWith = binding.content();
    contested_.clear();
    orphan_.reset();
    unloadRefused_ = false;
}

void DataControl::fillControls() {
    for (const Binding& binding : bindings_) binding.show(hasRow() ? rows().row()[binding.field] : Value());
    markUnchanged();
}

void DataControl::showRow() {
    fillControls();
    onReposition.raise();
}

}  // namespace office
