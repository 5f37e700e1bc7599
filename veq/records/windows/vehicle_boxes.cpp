#include "veq/records/windows/vehicle_boxes.h"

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
    box.onKeyDown(trap, [this, &box](Key& key) {
        // Moving the caret, or to another record, edits nothing.
        if (key.code < keys::pageUp || key.code > keys::down) touch(box);
        onKeyDown.raise(key);
    });
    box.onKeyPress(trap, [this, &box, entry](int& keyAscii) {
        touch(box);
        filterKey(entry, keyAscii);
    });
    box.onLostFocus(trap, [this, &box, entry] { leave(box, entry); });
    passing_.watch(box, trap);
}

void VehicleBoxes::bindTo(DataControl& data) {
    data_ = &data;
    data.onReposition("", [this, &data] { placed_ = data.window().activeControl(); });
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

void VehicleBoxes::touch(const Control& box) {
    if (placed_ == &box) placed_ = nullptr;
}

void VehicleBoxes::enter(TextBox& box, Entry entry) {
    // Entering an empty amount or date fills it in, which must not happen to every vehicle that is merely looked at.
    if (placed_ == &box || !editable()) return;
    passing_.entering(box);
    if (const auto text = textOnFocus(entry, box.text(), veqMain().TodayDate)) {
        box.setText(*text);
        box.select(0);
    }
    passing_.entered(box);
}

void VehicleBoxes::filterKey(Entry entry, int& keyAscii) const {
    if (!editable()) {
        keyAscii = 0;
    } else {
        takesKey(entry, keyAscii);
    }
}

void VehicleBoxes::leave(TextBox& box, Entry entry) {
    if (placed_ == &box) {
        placed_ = nullptr;
        return;
    }
    if (!editable() || passing_.putBack(box)) return;
    Messages messages;
    const std::string text = textOnLeaving(entry, box.text(), messages);
    if (text != box.text()) box.setText(text);
    showMessages(messages);
    onCompleted.raise(box);
}

}  // namespace office::veq
