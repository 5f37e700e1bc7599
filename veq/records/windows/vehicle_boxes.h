#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"
#include "veq/records/entry_rules.h"

namespace office::veq {

/// The controls of the record window's three pages that edit a field, by the field's name.
class VehicleBoxes {
public:
    /// Every key of a box that has entry rules.
    Event<Key&> onKeyDown;

    /// A box that holds whatever is typed.
    void add(Control& box, const std::string& field);
    /// A box that follows the rules of its kind of entry.
    void add(TextBox& box, const std::string& field, Entry entry, const Trap& trap);
    /// A label that shows what another page's box holds.
    void addDisplay(Label& label, const std::string& field) { displays_.emplace(field, label); }
    /// Once all have been added.
    void bindTo(DataControl& data);

    Control& operator[](const std::string& field) const { return boxes_.at(field); }
    /// The vehicle as the boxes show it, saved or not.
    Row shown() const;
    /// The entry rules rest while there is no record, or none that may be changed.
    bool editable() const { return data_->hasRow() && !data_->readOnly(); }

private:
    void enter(TextBox& box, Entry entry);
    void filterKey(TextBox& box, Entry entry, int& keyAscii) const;
    void leave(TextBox& box, Entry entry);

    std::map<std::string, Control&> boxes_;
    std::multimap<std::string, Label&> displays_;
    const DataControl* data_ = nullptr;
    /// Had the focus when the record changed, and has not been left since.
    const Control* pagedIn_ = nullptr;
};

}  // namespace office::veq
