#pragma once

#include <map>
#include <string>

#include "common/windows/passing_through.h"
#include "orvlog/records/log_fields.h"
#include "orvlog/records/totals.h"
#include "platform/forms/controls.h"

namespace office {
class DataControl;
}

namespace office::orvlog {

/// The part of the record window that shows one deal: its boxes with their captions, and the two totals.
class DealBoxes {
public:
    static constexpr char errorTitle[] = "ORV - ORV TXT";

    explicit DealBoxes(Container& surface);

    /// Before a box that has got the focus takes note of its text.
    Event<> onEnterBox;
    /// The keys that a box does not act on itself.
    Event<Key&> onSpecialKey;

    TextBox& operator[](LogField field) const { return boxes_.at(field); }
    CheckBox& chkDelivered;

    void bindTo(DataControl& data) const;
    /// As the window shows them now, stored or not.
    LogDeal shown() const;
    DealTotals shownTotals() const { return {lblTtlKSRes.text(), lblTtlPrft.text()}; }
    void CalcTotals();

private:
    void addCaptions(Container& surface);
    void addBoxes(Container& surface);

    void txtOrv_GotFocus(LogField field);
    void txtOrv_KeyDown(LogField field, Key& key);
    static void txtOrv_KeyPress(LogField field, int& keyAscii);
    void txtOrv_LostFocus(LogField field);

    ControlArray<Label> lblOrv{"lblOrv"};
    ControlArray<TextBox> txtOrv{"txtOrv"};
    TextBox& txtLNmKey;
    Label& lblTtlKSRes;
    Label& lblTtlPrft;

    std::map<LogField, TextBox&> boxes_;
    /// What F10 brings back.
    std::string savedText_;
    PassingThrough passing_;
};

}  // namespace office::orvlog
