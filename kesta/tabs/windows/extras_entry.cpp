#include "kesta/calc/get_calc.h"
#include "kesta/foundation/deal_side.h"
#include "kesta/tabs/verbiage.h"
#include "kesta/tabs/windows/extras_tab.h"
#include "kesta/tabs/windows/verbiage_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

ExtrasTable& activeRows() {
    return KSFlags.deal.*activeSide(KSFlags.deal).Extras;
}

void totalExtras() {
    if (!KSFlags.deal.LseMode) return totalRetailExtras(KSFlags.deal);
    Messages messages;
    LseExtrasCalc(KSFlags.deal, messages);
    showMessages(messages);
}

}  // namespace

void ExtrasTab::governEntries() {
    governAmount(txtGAPIns, "GAP INS", [] { return activeSide(KSFlags.deal).GAPAmt; });
    governAmount(txtPFC, "PFC", [] { return &Deal::PFCAmt; });
    for (int index = 0; index < addOnRowCount; ++index) {
        governDescription(index);
        governRowAmount(index);
        governTaxBox(index);
    }
    for (int set = 0; set < verbiageSetCount; ++set) {
        lblSVTitle[set].onChange("", [this, set] { cmdSVIns[set].setEnabled(!isBlank(lblSVTitle[set].text())); });
        cmdSVIns[set].onClick("Cmd SV INSERT", [this, set] { cmdSVIns_Click(set); });
        cmdSVEdit[set].onClick("Cmd SV EDIT", [this, set] {
            if (const auto title = editVerbiage(set)) lblSVTitle[set].setText(*title);
        });
    }
}

void ExtrasTab::governAmount(TextBox& box, const Trap& trap, Currency Deal::* (*variable)()) {
    const auto enter = [this, &box, variable] {
        lastEntered_ = {&box};
        box.setText(plainText(KSFlags.deal.*variable()));
    };
    const auto leave = [&box, variable] {
        KSFlags.deal.*variable() = Currency::fromText(box.text());
        box.setText(Format(KSFlags.deal.*variable(), moneyPicture));
    };
    scheme_.govern(box, trap, {.field = FieldCode::Amount, .onEnter = enter, .onLeave = leave});
}

void ExtrasTab::governDescription(int index) {
    TextBox& box = txtAddDesc[index];
    const auto enter = [this, &box, index] {
        lastEntered_ = {&box, index + 1};
        if (descriptionIsLocked(index + 1)) passFocusOn(box);
    };
    const auto leave = [&box, index] { activeRows()[index + 1].Desc = box.text(); };
    scheme_.govern(box, "ADD DESC", {.onEnter = enter, .onLeave = leave});
}

void ExtrasTab::governRowAmount(int index) {
    TextBox& box = txtAdd[index];
    const auto enter = [this, &box] {
        lastEntered_ = {&box};
        box.setText(plainText(Val(box.text())));
    };
    const auto leave = [&box, index] {
        activeRows()[index + 1].Amt = box.text();
        box.setText(Format(Val(box.text()), moneyPicture));
        totalExtras();
    };
    scheme_.govern(box, "ADD AMT",
                   {.field = FieldCode::Amount, .onEnter = enter, .onLeave = leave, .toggledByF8 = &chkAddTax[index]});
}

void ExtrasTab::governTaxBox(int index) {
    constexpr char trap[] = "ADD TAX CHECK BOX";
    CheckBox& check = chkAddTax[index];
    check.onGotFocus(trap, [&check] { check.setBackColour(red); });
    check.onLostFocus(trap, [&check] { check.setBackColour(blue); });
    check.onClick(trap, [&check, index] {
        ExtraItem& row = activeRows()[index + 1];
        if (row.isFlagged() != check.checked()) row.Tax = check.checked() ? "1" : "0";
    });
}

void ExtrasTab::cmdSVIns_Click(int set) {
    if (const auto row = lastEntered_.describedRow) {
        if (insertVerbiage(readVerbiage().at(set), activeRows(), *row)) {
            FillExtras();
        } else {
            ask({.text = "NOT ENOUGH ROOM FOR VERBAGE", .icon = Icon::Critical}, Buttons::OkCancel);
        }
    }
    if (lastEntered_.box != nullptr) lastEntered_.box->setFocus();
}

}  // namespace office::kesta
