// What the data control does when another user has changed, deleted or re-keyed the row on screen since it was shown.

#include <algorithm>

#include "platform/forms/data_control.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

/// Enough to tell values apart, and no memo's worth.
constexpr std::size_t mostCharactersShown = 30;

std::string shown(const Value& value) {
    const std::string text = value.text();
    if (text.empty()) return "empty";
    return '"' + (text.size() > mostCharactersShown ? left(text, mostCharactersShown) + "..." : text) + '"';
}

}  // namespace

RuntimeError DataControl::refuseToOverrule() {
    const Row loaded = rows().row();
    Row typed = loaded;
    for (const Binding& binding : bindings_) {
        if (binding.changed()) typed.set(binding.field, binding.content());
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
        const bool replaces = failureOf([&] { typed.set(binding.field, binding.content()); }) ||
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
        binding->show(stored[binding->field]);
        binding->filledWith = binding->content();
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
        if (binding.changed()) typed.set(binding.field, binding.content());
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
    return refuseDuplicate(typed, failure, [](const std::string& caption) {
        return "To store them as a new record, give them another " + caption +
               " and leave the record again; to let them go, leave it again and answer No.";
    });
}

RuntimeError DataControl::refuseDuplicateNewRow(const Row& typed, const RuntimeError& failure) {
    return refuseDuplicate(typed, failure, [](const std::string& caption) {
        return "To store the new record, give it another " + caption + " and save it again; to let it go, cancel it.";
    });
}

RuntimeError DataControl::refuseDuplicateChange(const Row& typed, const Row& stored, const RuntimeError& failure) {
    const auto advice = [](const std::string& caption) {
        // Put back, the record's own value stores the changes as well: nothing here lets them go.
        return "To store them, give it another " + caption + ", or put back the " + caption +
               " that it had, and leave the record again.";
    };
    return refuseDuplicate(typed, failure, advice, stored);
}

RuntimeError DataControl::refuseDuplicate(const Row& typed, const RuntimeError& failure,
                                          const std::function<std::string(const std::string& caption)>& advice,
                                          const std::optional<Row>& own) {
    const std::string& key = typed.table().primaryKey().name;
    std::vector<std::string> taken;
    for (const Index& index : typed.table().indexes()) {
        if (index.kind == IndexKind::Plain) continue;
        const auto other = database().find({index.field, Is::Equal, typed[index.field]});
        if (other && !(own && other->text(key) == own->text(key))) taken.push_back(index.field);
    }
    if (taken.empty()) return failure;
    // Rather the field of a box that the user can see and change.
    const auto captioned = std::ranges::find_if(taken, [this](const std::string& field) { return hasCaption(field); });
    const std::string& field = captioned != taken.end() ? *captioned : taken.front();
    std::string what = "the " + captionOf(field) + ' ' + shown(typed[field]);
    std::string caption = captionOf(field);
    if (const auto parts = madeOf_.find(field); parts != madeOf_.end()) {
        std::vector<std::string> captions;
        for (const std::string& part : parts->second) captions.push_back(captionOf(part));
        what = "the key " + shown(typed[field]) + " that the " + join(captions, " and the ") + " make";
        caption = join(captions, " or ");
    }
    return {static_cast<int>(ErrorCode::DuplicateKey),
            "Another record already has " + what +
                ".\rNothing has been saved, and your changes are still on the "
                "screen. " +
                advice(caption)};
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

std::vector<std::string> DataControl::fieldNames(const Table& table, const std::vector<std::size_t>& positions) {
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (const std::size_t position : positions) names.push_back(table.fields()[position].name);
    return names;
}

}  // namespace office
