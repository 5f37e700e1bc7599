#include "kesta/tabs/windows/balloon_window.h"

#include "kesta/calc/entries.h"
#include "kesta/calc/get_calc.h"
#include "kesta/worksheet/windows/side_windows.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/runtime/picture.h"

namespace office::kesta {

struct frmBLN::Figure {
    const char* name;
    const char* caption;
    const char* tip;
    std::size_t maxLength;
    std::string_view picture;
    const char* trap;
    Align align = Align::Right;
};

namespace {

constexpr Twips captionWidth = 1300;

Rect figurePlace(int row) {
    return {1440, 70 + 262 * row, 1060, 240};
}

/// The change of the worksheet's box reads the screen into the deal; the payment follows when the due date is left.
void returnToWorksheet() {
    worksheet().retail.txtDeal[retail_box::Balloon].setText(Format(KSFlags.deal.Balloon, moneyPicture));
    KSFlags.deal.FinMode = true;
}

}  // namespace

template <typename Number>
TextBox& frmBLN::addFigure(int row, Number Deal::*variable, const Figure& figure) {
    constexpr bool isMiles = std::is_same_v<Number, Long>;
    Number& value = KSFlags.deal.*variable;
    TextBox& box = add<TextBox>(stretched({.name = figure.name,
                                           .at = figurePlace(row),
                                           .text = Format(value, figure.picture),
                                           .tip = figure.tip,
                                           .align = figure.align,
                                           .maxLength = figure.maxLength}));
    addCaption(box, figure.caption, captionWidth);

    const auto leave = [this, &box, &value, picture = figure.picture] {
        storeTyped(value, box.text());
        if (!isMiles) box.setText(Format(value, picture));
        BlnUpdate();
    };
    scheme_.govern(box, figure.trap,
                   {.field = isMiles ? FieldCode::WholeNumber : FieldCode::Amount,
                    .onEnter = [&box, &value] { box.setText(plainText(value)); },
                    .onLeave = leave});
    return box;
}

frmBLN::frmBLN()
    : ScaledDialog({.name = "frmBLN", .text = "BALLOON CALC", .tag = "H#3000W#2720"}, "B:"),
      lblMaxBLN(addResult(2, "lblMaxBLN", "Max Balloon")),
      lblExMlChg(addResult(6, "lblExMlChg", "Excess Mi Charge")) {
    addFigure(0, &Deal::Msrp, {"txtBMSRP", "MSRP", "Enter Vehicle MSRP", 10, moneyPicture, "BALLOON MSRP BOX"});
    addFigure(1, &Deal::BlnPct, {"txtBFctr", "BLN Factor", "Enter Balloon Factor", 6, "##0.00", "BALLOON FACTOR BOX"});
    addFigure(3, &Deal::BlnCustMiles,
              {"txtBCMi", "Customer Miles", "Enter Customer Monthly Miles", 6, "#####0", "BALLOON CUST. MILES BOX",
               Align::Left});
    addFigure(
        4, &Deal::BlnMaxMiles,
        {"txtBMMi", "Max Miles", "Enter Balloon Max Monthly Miles", 6, "#####0", "BALLOON MAX MILES BOX", Align::Left});
    addFigure(5, &Deal::BlnMileChg,
              {"txtBCPM", "Charge Per Mi.", "Enter Charge for Excess Miles", 0, "0.00", "BALLOON CHARGE PER MILE BOX",
               Align::Left});
    txtBLN = &addFigure(7, &Deal::Balloon, {"txtBLN", "Balloon", "", 0, moneyPicture, "BALLOON BOX"});

    addButton(0, {.name = "cmdOK", .text = "&OK", .tip = "Accept Balloon Info"}).onClick("BALLOON OK", [this] {
        BlnUpdate();
        unload();
    });
    Button& cmdHelp = addButton(1, {.name = "cmdHelp", .text = "&Help"});
    cmdHelp.onClick("BALLOON Help", [&cmdHelp] {
        passFocusOn(cmdHelp);
        showHelpWindow(helpItems[balloonHelpItem].topic);
    });
    addButton(2, {.name = "cmdCancel", .text = "&Cancel", .tip = "Cancel Balloon calc"})
        .onClick("BALLOON CANCEL", [this] {
            KSFlags.deal.Balloon = Currency();
            unload();
        });

    onLoad("BALLOON CALC LOAD", [this] { Form_Load(); });
    onUnload("BALLOON CALC UNLOAD", returnToWorksheet);
}

Label& frmBLN::addResult(int row, const char* name, const char* caption) {
    Label& result = add<Label>(stretched(
        {.name = name, .at = figurePlace(row), .align = Align::Right, .backColour = resultColour, .border = true}));
    addCaption(result, caption, captionWidth);
    return result;
}

Button& frmBLN::addButton(int column, Design design) {
    design.at = {140 + 810 * column, 2240, 740, 300};
    design.tabStop = false;
    return add<Button>(stretched(design));
}

void frmBLN::Form_Load() {
    takeShareOfScreen(3.53, 2.4);
    KSFlags.deal.FinMode = false;
    BlnUpdate();
}

void frmBLN::BlnUpdate() {
    Deal& deal = KSFlags.deal;
    Messages messages;
    BalloonAmtCalc(deal, messages);
    lblMaxBLN.setText(Format(deal.MaxBln, moneyPicture));
    lblExMlChg.setText(Format(deal.BlnExcessChg, moneyPicture));
    txtBLN->setText(Format(deal.Balloon, moneyPicture));
    showMessages(messages);
}

}  // namespace office::kesta
