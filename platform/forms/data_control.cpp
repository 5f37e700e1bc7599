#include "platform/forms/data_control.h"

#include <algorithm>
#include <utility>

#include "platform/forms/controls.h"
#include "platform/forms/message_box.h"
#include "platform/forms/window.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

Value contentOf(const Control& control) {
    if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return box->checked();
    return control.text();
}

void fill(Control& control, const Value& value) {
    if (auto* box = dynamic_cast<CheckBox*>(&control)) {
        box->setChecked(value.isYes());
    } else if (control.text() != value.text()) {
        control.setText(value.text());
    }
}

/// Enough to tell values apart, and no memo's worth.
constexpr std::size_t mostCharactersShown = 30;

std::string shown(const Value& value) {
    const std::string text = value.text();
    if (text.empty()) return "empty";
    return '"' + (text.size() > mostCharactersShown ? left(text, mostCharactersShown) + "..." : text) + '"';
}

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
    bindings_.push_back({&control, std::move(field), std::move(caption), contentOf(control)});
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
    for (const Binding& binding : bindings_) lock(*binding.control, readOnly());
    if (!readOnly() && !isAdding()) fillControls();
}

bool DataControl::Binding::changed() const {
    return contentOf(*control) != filledWith;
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
            const Value content = contentOf(*binding.control);
            if (binding.changed() || (adding && content.as<bool>())) rows().set(binding.field, content);
        }
        rows().update();
    });
    if (!failure) return fillControls();

    // The controls alone keep the changes, since the user may take one back before the next try.
    adding ? rows().addNew() : rows().cancelUpdate();
    if (failure->is(ErrorCode::WriteConflict)) throw refuseToOverrule();
    if (failure->is(ErrorCode::RecordDeleted)) throw orphaned(rows().row());
    throw RuntimeError(*failure);
}

RuntimeError DataControl::refuseToOverrule() {
    const Row loaded = rows().row();
    Row typed = loaded;
    for (const Binding& binding : bindings_) {
        if (binding.changed()) typed.set(binding.field, contentOf(*binding.control));
    }
    rows().reread();
    if (!hasRow()) return orphaned(loaded);
    contested_ = fieldNames(loaded.table(), overruledChanges(loaded, typed, rows().row(), derivation_));
    return {static_cast<int>(ErrorCode::WriteConflict),
            contest(contested_) +
                "\rNothing has been saved, and your changes are still on the screen. Leave the record "
                "again to keep them or the other user's."};
}

void DataControl::settleContest() {
    if (contested_.empty()) return;
    const Row stored = rows().row();
    std::vector<Binding*> overruling;
    std::vector<std::string> fields;
    for (Binding& binding : bindings_) {
        if (!binding.changed() || std::ranges::find(contested_, binding.field) == contested_.end()) continue;
        Row typed = stored;
        const bool replaces = failureOf([&] { typed.set(binding.field, contentOf(*binding.control)); }) ||
                              typed[binding.field] != stored[binding.field];
        if (!replaces) continue;
        overruling.push_back(&binding);
        if (std::ranges::find(fields, binding.field) == fields.end()) fields.push_back(binding.field);
    }
    if (overruling.empty()) return;

    Message question{contest(fields) +
                         "\r\rKEEP YOUR CHANGES ?\rYes stores them over the other user's; No keeps the "
                         "other user's.",
                     "", Icon::Question};
    onError.raise(question);
    if (ask(question, Buttons::YesNo) == Answer::Yes) return;
    for (Binding* binding : overruling) {
        fill(*binding->control, stored[binding->field]);
        binding->filledWith = contentOf(*binding->control);
    }
}

RuntimeError DataControl::orphaned(const Row& loaded) {
    orphan_ = loaded;
    return {static_cast<int>(ErrorCode::RecordDeleted),
            "Another user has deleted " + rowName(loaded) +
                " or changed its key since it was shown here.\rNothing has been saved, and your changes are still on "
                "the screen. Leave the record again to store them as a new record or let them go."};
}

bool DataControl::settleOrphan() {
    Message question{"Another user has deleted " + rowName(*orphan_) +
                         " or changed its key since it was shown here.\r\rSTORE YOUR CHANGES AS A NEW RECORD ?\rYes "
                         "stores them as a new record; No lets them go.",
                     "", Icon::Question};
    onError.raise(question);
    return ask(question, Buttons::YesNo) == Answer::Yes;
}

void DataControl::addOrphan() {
    Row typed = *orphan_;
    for (const Binding& binding : bindings_) {
        if (binding.changed()) typed.set(binding.field, contentOf(*binding.control));
    }
    const auto failure = failureOf([&] {
        rows().addNew();
        for (const Field& field : typed.table().fields()) rows().set(field.name, typed[field.name]);
        rows().update();
    });
    if (!failure) return fillControls();
    rows().cancelUpdate();
    if (failure->is(ErrorCode::DuplicateKey)) throw refuseDuplicateOrphan(typed, *failure);
    throw RuntimeError(*failure);
}

RuntimeError DataControl::refuseDuplicateOrphan(const Row& typed, const RuntimeError& failure) {
    std::vector<std::string> taken;
    for (const Index& index : typed.table().indexes()) {
        if (index.kind != IndexKind::Plain && database().find({index.field, Is::Equal, typed[index.field]}))
            taken.push_back(index.field);
    }
    if (taken.empty()) return failure;
    // Rather the field of a box that the user can see and change.
    const auto captioned = std::ranges::find_if(taken, [this](const std::string& field) { return hasCaption(field); });
    const std::string& field = captioned != taken.end() ? *captioned : taken.front();
    const std::string caption = captionOf(field);
    const std::string advice = "To store them as a new record, give them another " + caption +
                               " and leave the record again; to let them go, leave it and answer No.";
    return {static_cast<int>(ErrorCode::DuplicateKey),
            "Another record already has the " + caption + ' ' + shown(typed[field]) +
                ".\rNothing has been saved, and your changes are still on the screen. " + advice};
}

RuntimeError DataControl::refuseToHide(const Row& shown) {
    rows().reread();
    if (!hasRow()) return refuseToDeleteGone(shown);
    showRow();
    std::vector<std::size_t> changed;
    for (std::size_t position = 0; position < shown.table().fields().size(); ++position) {
        if (shown[position] != rows().row()[position]) changed.push_back(position);
    }
    return {static_cast<int>(ErrorCode::WriteConflict),
            contest(fieldNames(shown.table(), changed)) +
                "\rNothing has been deleted, and the record now shows what is stored. Delete it again if it is "
                "still to go."};
}

RuntimeError DataControl::refuseToDeleteGone(const Row& shown) {
    rows().requeryStayingOnRow();
    showRow();
    return {static_cast<int>(ErrorCode::RecordDeleted),
            "Another user has deleted " + rowName(shown) +
                " or changed its key since it was shown here.\rNothing has been deleted, and the records have been "
                "read again."};
}

std::string DataControl::contest(const std::vector<std::string>& fields) const {
    const Row& stored = source_->rows.row();
    std::vector<std::string> values;
    values.reserve(fields.size());
    for (const std::string& field : fields) values.push_back(captionOf(field) + " is now " + shown(stored[field]));
    return "Another user has changed " + rowName(stored) + " since it was shown here" +
           (values.empty() ? "" : ": " + join(values, ", ")) + ".";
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

std::vector<std::string> DataControl::fieldNames(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (const std::size_t position : positions) names.push_back(table.fields()[position].name);
    return names;
}

void DataControl::markUnchanged() {
    for (Binding& binding : bindings_) binding.filledWith = contentOf(*binding.control);
    contested_.clear();
    orphan_.reset();
    unloadRefused_ = false;
}

void DataControl::fillControls() {
    for (const Binding& binding : bindings_) fill(*binding.control, hasRow() ? rows().row()[binding.field] : Value());
    markUnchanged();
}

void DataControl::showRow() {
    fillControls();
    onReposition.raise();
}

}  // namespace office
