#include "orvlog/records/windows/deal_boxes.h"

#include <algorithm>

#include "orvlog/records/field_entry.h"
#include "orvlog/records/log_table.h"
#include "orvlog/records/windows/deal_layout.h"
#include "platform/forms/data_control.h"
#include "platform/forms/message_box.h"

namespace office::orvlog {
namespace {

using enum LogField;

const Font wordFont{"Terminal", 9};
const Font figureFont{"MS Serif", 6.75, true};
constexpr Twips wordBoxHeight = 270;
constexpr Twips captionHeight = 195;

Design captionDesign(const char* name, const char* text, Twips left, Twips top, Twips width) {
    return {.name = name,
            .at = {left, top, width, captionHeight},
            .text = text,
            .tag = "F:L%",
            .font = {.bold = true},
            .align = Align::Right,
            .foreColour = colours::blue};
}

Design totalDesign(const char* name, Twips top, const char* tip) {
    return {.name = name,
            .at = {8400, top, 960, 240},
            .tip = tip,
            .tag = "F:W%",
            .font = figureFont,
            .align = Align::Right,
            .backColour = colours::white,
            .border = true};
}

Design boxDesign(const layout::Box& box) {
    const EntryKind kind = entryKind(box.field);
    // An other profit's description is typed where the other amounts have their captions.
    const bool isCaption = box.field == Prft1 || box.field == Prft2 || box.field == Prft3;
    const bool alignsRight = isCaption || kind == EntryKind::Amount || kind == EntryKind::Rate;
    const bool widens = alignsRight || box.field == ByPhone || box.field == Term;
    return {.at = box.at,
            .tip = box.tip,
            .tag = widens ? "F:W%" : "F:",
            .font = box.at.height == wordBoxHeight ? wordFont : figureFont,
            .align = alignsRight ? Align::Right : Align::Left,
            .maxLength = box.maxLength,
            .foreColour = isCaption ? colours::blue : colours::usual,
            .backColour = isCaption ? colours::face : colours::usual,
            .replacesAtStart = true};
}

}  // namespace

DealBoxes::DealBoxes(Container& surface)
    : chkDelivered(surface.add<CheckBox>({.name = "chkDelivered",
                                          .at = {2940, 3660, 1200, 255},
                                          .text = "Delivered",
                                          .tip = "Check Box if Vehicle Has Been Delivered",
                                          .tag = "F:W%"})),
      txtLNmKey(surface.add<TextBox>({.name = "txtLNmKey", .visible = false})),
      lblTtlKSRes(surface.add<Label>(totalDesign("lblTtlKSRes", 4850, "Shows Total Finance and Insurance Reserve"))),
      lblTtlPrft(surface.add<Label>(totalDesign("lblTtlPrft", 5610, "Shows Total of All Profit"))) {
    addCaptions(surface);
    addBoxes(surface);
    boxes_.emplace(LNKey, txtLNmKey);
}

void DealBoxes::addCaptions(Container& surface) {
    for (const layout::Caption& caption : layout::captions)
        lblOrv.add(surface, caption.index, captionDesign("", caption.text, caption.left, caption.top, caption.width));
    surface.add<Label>(captionDesign("Label1", "BUYER", 980, 1200, 630));
    surface.add<Label>(captionDesign("Label2", "SPOUSE", 860, 1500, 750));
}

void DealBoxes::addBoxes(Container& surface) {
    int index = 0;
    for (const layout::Box& design : layout::boxes) {
        const LogField field = design.field;
        TextBox& box = txtOrv.add(surface, index++, boxDesign(design));
        boxes_.emplace(field, box);
        box.onGotFocus(errorTitle, [this, field] { txtOrv_GotFocus(field); });
        box.onKeyDown(errorTitle, [this, field](Key& key) { txtOrv_KeyDown(field, key); });
        box.onKeyPress(errorTitle, [field](int& keyAscii) { txtOrv_KeyPress(field, keyAscii); });
        box.onLostFocus(errorTitle, [this, field] { txtOrv_LostFocus(field); });
    }
}

void DealBoxes::bindTo(DataControl& data) const {
    const auto captionOf = [](LogField field) -> std::string {
        if (const auto* caption = std::ranges::find(layout::captions, field, &layout::Caption::field);
            caption != std::end(layout::captions))
            return caption->text;
        const auto* name = std::ranges::find(layout::unlabelledFields, field, &layout::FieldName::field);
        return name == std::end(layout::unlabelledFields) ? "" : name->text;
    };
    for (const auto& [field, box] : boxes_) data.bind(box, nameOf(field), captionOf(field));
    data.bind(chkDelivered, nameOf(Delivered), captionOf(Delivered));
    data.makeOf(nameOf(LNKey), {nameOf(ByLName), nameOf(StkNbr)});
}

LogDeal DealBoxes::shown() const {
    LogDeal deal;
    for (const auto& [field, box] : boxes_) deal[field] = box.text();
    return deal;
}

void DealBoxes::CalcTotals() {
    Messages messages;
    const DealTotals totals = orvlog::CalcTotals(shown(), messages);
    lblTtlKSRes.setText(totals.reserve);
    lblTtlPrft.setText(totals.profit);
    showMessages(messages);
}

void DealBoxes::txtOrv_GotFocus(LogField field) {
    onEnterBox.raise();
    TextBox& box = (*this)[field];
    passing_.entering(box);
    if (const auto text = textOnEntering(field, box.text())) {
        box.setText(*text);
        box.select(0);
    }
    passing_.entered(box);
    savedText_ = box.text();
}

void DealBoxes::txtOrv_KeyDown(LogField field, Key& key) {
    const bool clears = key.code == keys::del && (key.shift & keys::alt) != 0;
    if (clears || key.code == keys::function(10)) {
        (*this)[field].setText(clears ? "" : savedText_);
        key.cancel();
    } else {
        onSpecialKey.raise(key);
    }
}

void DealBoxes::txtOrv_KeyPress(LogField field, int& keyAscii) {
    ValidKey(keyFilter(field), keyAscii, Program::Orvlog);
}

void DealBoxes::txtOrv_LostFocus(LogField field) {
    TextBox& box = (*this)[field];
    if (!passing_.putBack(box)) {
        Messages messages;
        const std::string tidied = textOnLeaving(field, box.text(), messages);
        if (tidied != box.text()) box.setText(tidied);
        showMessages(messages);
    }

    if (field == ByLName || field == StkNbr) txtLNmKey.setText(shown().key());
    CalcTotals();
    savedText_.clear();
}

}  // namespace office::orvlog
