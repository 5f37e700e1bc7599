#include "veq/records/windows/vehicle_boxes.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/window.h"
#include "veq/records/inventory.h"
#include "veq/records/windows/veq_main.h"

namespace office::veq {

void VehicleBoxes::add(Control& box, const std::string& field, std::string caption) {
    boxes_.emplace(field, box);
    captions_.emplace(field, std::move(caption));
}

void VehicleBoxes::add(TextBox& box, const std::string& field, Entry entry, const Trap& trap, std::string caption) {
    add(box, field, std::move(caption));
    box.setReplacesAtStart(true);
    box.setBackspaceReplaces(backspaceReplaces(entry));
    box.onGotFocus(trap, [this, &box, entry] { enter(box, entry); });
    box.onMouseDown(trap, [this, &box] {
        // Entered after the click has placed the caret, as from another box.
        if (placed_ == &box) leaveFocusedControl();
    });
    box.onKeyDown(trap, [this, &box, entry](Key& key) {
        onKeyDown.raise(key);
        if (key.code != 0 && placed_ == &box) enterForTheUser(box, entry);
    });
    // Tab is the keyboard's way on from the box that the window placed the focus in, so it enters that box as a
    // click does: a date box shows the date that it proposes as it is left.
    box.onTabbedOut(trap, [this, &box, entry] {
        if (placed_ == &box) enterForTheUser(box, entry);
    });
    box.onKeyPress(trap, [this, &box, entry](int& keyAscii) { filterKey(box, entry, keyAscii); });
    box.onLostFocus(trap, [this, &box, entry] { leave(box, entry); });
}

void VehicleBoxes::bindTo(DataControl& data) {
    data_ = &data;
    data.onReposition("", [this, &data] {
        placed_ = data.window().activeControl();
        typedIn_.clear();
        proposedOver_.clear();
        keyTyped_ = false;
    });
    passing_.follow(data);
    for (const auto& [field, box] : boxes_) data.bind(box, field, captions_.at(field));
    data.deriveWith(workedOutFigures());
    for (const auto& [field, label] : displays_) {
        Control& box = (*this)[field];
        box.onChange("", [&box, &label = label] { label.setText(box.text()); });
    }
}

Row VehicleBoxes::shown() const {
    Row vehicle(inventoryTable());
    for (const auto& [field, box] : boxes_) vehicle.set(field, box.text());
    return vehicle;
}

void VehicleBoxes::placeFocus(const std::string& field) {
    Control& box = (*this)[field];
    box.setFocus();
    if (box.hasFocus()) placed_ = &box;
}

std::optional<std::string> VehicleBoxes::untypedDate(const std::string& date,
                                                     std::initializer_list<std::string> others) const {
    const auto typedIn = [this](const std::string& field) { return typedIn_.contains(&(*this)[field]); };
    if (typedIn(date) || std::ranges::any_of(others, typedIn)) return std::nullopt;
    const Control& box = (*this)[date];
    const auto proposed = proposedOver_.find(&box);
    return proposed != proposedOver_.end() ? proposed->second : box.text();
}

void VehicleBoxes::enter(TextBox& box, Entry entry) {
    passing_.entering(box);
    keyTyped_ = false;
    // Entering an empty amount or date fills it in, which must not happen to every vehicle that is merely looked at.
    if (placed_ == &box || !editable()) return;
    if (const auto text = textOnFocus(entry, box.text(), veqMain().TodayDate)) {
        box.setText(*text);
        box.select(0);
    }
    passing_.entered(box);
}

/// The box that the window put the focus in counts as entered once the user's first key comes to it, which a key
/// typed then replaces, as in any box entered at its start.
void VehicleBoxes::enterForTheUser(TextBox& box, Entry entry) {
    placed_ = nullptr;
    enter(box, entry);
}

void VehicleBoxes::filterKey(const Control& box, Entry entry, int& keyAscii) {
    if (!editable()) {
        keyAscii = 0;
    } else if (takesKey(entry, keyAscii) && keyAscii >= ' ' && &box == passing_.box()) {
        keyTyped_ = true;
    }
}

void VehicleBoxes::leave(TextBox& box, Entry entry) {
    if (placed_ == &box) placed_ = nullptr;
    if (!editable()) return;
    if (passing_.unchanged(box)) {
        if (isDateTypedOverProposal(box, entry)) typedIn_.insert(&box);
        return keepAsItWas(box, entry);
    }

    typedIn_.insert(&box);
    Messages messages;
    const std::string text = textOnLeaving(entry, box.text(), messages);
    if (text != box.text()) box.setText(text);
    showMessages(messages);
    onCompleted.raise(box);
}

/// A box left with the text that it had when entered was not typed in, whichever keys were pressed, but for a date
/// typed over the one that its box proposed: that leaves the same text, and was typed all the same.
bool VehicleBoxes::isDateTypedOverProposal(const TextBox& box, Entry entry) const {
    return entry == Entry::CostDate && keyTyped_ && box.text() != passing_.textBefore();
}

/// The box keeps its stored value, and shows it again. A date that entering proposed stays in view, though: the
/// roll-up keeps it on a line that holds a cost, and takes it back from one in which nothing was typed.
void VehicleBoxes::keepAsItWas(TextBox& box, Entry entry) {
    if (entry == Entry::CostDate && box.text() != passing_.textBefore()) {
        proposedOver_.try_emplace(&box, passing_.textBefore());
    } else {
        passing_.putBack(box);
    }
}

}  // namespace office::veq
