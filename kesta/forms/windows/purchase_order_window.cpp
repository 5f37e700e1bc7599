#include "kesta/forms/windows/purchase_order_window.h"

#include "common/windows/window_scaler.h"
#include "kesta/forms/purchase_order.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

constexpr char conditionTrap[] = "PO INFO CND WARR";
constexpr int asIsLine = 2;
constexpr int exceptionLine = 3;
constexpr Twips linePitch = 300;

Design lineDesign(Twips top, Twips width, std::size_t maxLength) {
    return {.at = {120, top, width, 255},
            .tag = "P:W%",
            .font = {.name = "MS Serif", .size = 6.75},
            .maxLength = maxLength};
}

/// In fixed pitch the lines look as they will on the form.
Twips enlargeLines(Control& control) {
    if (!control.name().starts_with("txt")) return control.height();
    control.setFont({.name = "Terminal", .size = 9});
    return 270;
}

}  // namespace

frmPOInfo::frmPOInfo() : Window({.name = "frmPOInfo", .text = "PO INFO SCREEN", .tag = "H#5600W#5300"}) {
    addConditionLines();
    addOptionLines();
    add<Button>(
        {.name = "cmdExit", .at = {4320, 4320, 615, 255}, .text = "&Exit", .tip = "Exit PO Info Screen", .tag = "P:"})
        .onClick("PO INFO EXIT CMD", [this] { unload(); });
    onLoad("PO INFO FORM LOAD", [this] { Form_Load(); });
}

Label& frmPOInfo::addCaption(Design design) {
    design.tag = "P:L%";
    return add<Label>(design);
}

void frmPOInfo::addConditionLines() {
    addCaption({.name = "Label1", .at = {840, 120, 1785, 195}, .text = "Conditional Warranty", .font = {.bold = true}});
    txtCndWarr.add(*this, 0, lineDesign(360, 3375, 31));
    txtCndWarr.add(*this, 1, lineDesign(660, 4815, 44));
    txtCndWarr.add(*this, 2, lineDesign(960, 4815, 44));
    for (const auto& [index, line] : txtCndWarr) {
        line.onKeyDown(conditionTrap, [this](Key& key) { txtCndWarr_KeyDown(key); });
        bind(line, conditionTrap, KSFlags.deal.POWarr[index + 1]);
    }
    addCaption({.name = "Label4",
                .at = {120, 1260, 870, 165},
                .text = "VERBAGE:",
                .font = {.size = 6.75, .bold = true, .underline = true}});
    lblASIS = &addCaption({.name = "lblASIS",
                           .at = {1100, 1260, 2640, 330},
                           .text = "<ALT-A> Sold ASIS No Warranty    <ALT-S> Except Srv Cnt Info",
                           .font = {.size = 6.75},
                           .multiLine = true});
}

void frmPOInfo::addOptionLines() {
    addCaption(
        {.name = "Label2", .at = {720, 1740, 1875, 195}, .text = "Dealer Added Options", .font = {.bold = true}});
    for (int index = 0; std::string & option : KSFlags.deal.PODlrAdd) {
        bind(txtDlrAdd.add(*this, index, lineDesign(1980 + linePitch * index, 3975, 36)), "PO INFO DLR ADD", option);
        ++index;
    }
}

void frmPOInfo::bind(TextBox& line, const Trap& trap, std::string& variable) {
    line.setText(variable);
    scheme_.govern(line, trap, {.onLeave = [&line, &variable] { variable = trimRight(line.text()); }});
}

void frmPOInfo::Form_Load() {
    resize(fractionOf(screen().width, 1.811), fractionOf(screen().height, 1.2857));
    AdjToScreen();
}

void frmPOInfo::AdjToScreen() {
    const auto putHintOnOneLine = [this] {
        const Twips left = width() / 4;
        lblASIS->move({left, lblASIS->top(), clientWidth() - left, lblASIS->height()});
    };
    WindowScaler(*this).AdjToScreen({.areas = {{"P:", *this}}, .sizeRule = enlargeLines, .after = putHintOnOneLine});
}

void frmPOInfo::txtCndWarr_KeyDown(Key& key) {
    if ((key.shift & keys::alt) == 0) return;
    if (key.code == 'S') {
        setCondition(exceptionLine, serviceContractException(KSFlags.deal));
    } else if (key.code == 'A') {
        setCondition(asIsLine, soldAsIs);
    } else {
        return;
    }
    key.cancel();
}

void frmPOInfo::setCondition(int number, std::string_view text) {
    KSFlags.deal.POWarr[number] = text;
    txtCndWarr[number - 1].setText(text);
}

}  // namespace office::kesta
