#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/windows/passing_through.h"
#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"
#include "veq/records/entry_rules.h"

namespace office::veq {

/// The controls of the record window's three pages that edit a field, by the field's name.
class VehicleBoxes {
public:
    /// Every key of a box that has entry rules.
    Event<Key&> onKeyDown;
    /// Such a box has been left, and its text completed.
    Event<const Control&> onCompleted;

    /// A box that holds whatever is typed. Messages name its field by the caption, where it has one.
    void add(Control& box, const std::string& field, std::string caption = {});
    /// A box that follows the rules of its kind of entry.
    void add(TextBox& box, const std::string& field, Entry entry, const Trap& trap, std::string caption = {});
    /// A label that shows what another page's box holds.
    void addDisplay(Label& label, const std::string& field) { displays_.emplace(field, label); }
    /// Once all have been added.
    void bindTo(DataControl& data);

    Control& operator[](const std::string& field) const { return boxes_.at(field); }
    /// The vehicle as the boxes show it, saved or not.
    Row shown() const;
    /// The entry rules rest while there is no record, or none that may be changed.
    bool editable() const { return data_->hasRow() && !data_->readOnly(); }
    /// Whether a box shows other than what the vehicle holds.
    bool changed() const { return data_->changed(); }

    /// Where nothing has been typed in a line's boxes since the vehicle was shown: what its date box held before it
    /// was entered. None for a line that was typed in.
    std::optional<std::string> untypedDate(const std::string& date, std::initializer_list<std::string> others) const;

    /// Moves the focus for the window, not for the user: to the first box of a page that is shown.
    void placeFocus(const std::string& field);

private:
    void enter(TextBox& box, Entry entry);
    void enterForTheUser(TextBox& box, Entry entry);
    void filterKey(const Control& box, Entry entry, int& keyAscii);
    void leave(TextBox& box, Entry entry);
    bool isDateTypedOverProposal(const TextBox& box, Entry entry) const;
    void keepAsItWas(TextBox& box, Entry entry);

    std::map<std::string, Control&> boxes_;
    std::map<std::string, std::string> captions_;
    std::multimap<std::string, Label&> displays_;
    const DataControl* data_ = nullptr;
    /// Had the focus when the record changed or its page was shown. A vehicle that is merely looked at must not
    /// change, so this box is not filled in when it gets the focus from the window, but at the user's first click or
    /// key in it.
    const Control* placed_ = nullptr;
    PassingThrough passing_;
    /// Since the vehicle was shown: the boxes that were typed in, and the date boxes left showing the date that
    /// entering proposed, with the text that each held before.
    std::set<const Control*> typedIn_;
    std::map<const Control*, std::string> proposedOver_;
    /// A character went into the box that was entered last, since it was entered.
    bool keyTyped_ = false;
};

}  // namespace office::veq
