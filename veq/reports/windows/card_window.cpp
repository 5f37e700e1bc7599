#include "veq/reports/windows/card_window.h"

#include "common/windows/retry_trap.h"
#include "platform/printing/printout.h"
#include "veq/reports/stock_card.h"

namespace office::veq {
namespace {

constexpr Twips margin = 180;
constexpr Twips lineWidth = 4200;

Design centredLine(std::string name, Twips top, std::string text, Font font = {}) {
    return {.name = std::move(name),
            .at = {margin, top, lineWidth, 285},
            .text = std::move(text),
            .font = std::move(font),
            .align = Align::Centre};
}

Rect leftButton(Twips top) {
    return {900, top, 1260, 375};
}

Rect rightButton(Twips top) {
    return {2400, top, 1260, 375};
}

void sendToCardPrinter(const std::string& bytes) {
    Printout(parallelPort("LPT1:")).send(bytes);
}

}  // namespace

frmInsertForm::frmInsertForm(frmRec& records)
    : Window({.name = "frmInsertForm", .text = "INSERT FORM"}), records_(records) {
    setClientSize(lineWidth + 2 * margin, 2580);
    add<Label>(centredLine("lblName", 180, "LOAD STOCK CARD IN PRINTER", {.size = 12, .bold = true}));
    add<Label>(centredLine("lblAlign", 540, "!! FORM ALIGNMENT IS NOT NECESSARY !!"));
    Button& cmdOK = add<Button>(
        {.name = "cmdOK", .at = leftButton(960), .text = "OK", .tip = "OK to print Stock Card", .isDefault = true});
    Button& cmdCancel = add<Button>({.name = "cmdCancel",
                                     .at = rightButton(960),
                                     .text = "CANCEL",
                                     .tip = "Cancel Without printing Stock Card",
                                     .isCancel = true});
    add<Line>({.name = "linAdjust", .at = {margin, 1530, lineWidth, 0}});
    add<Label>(centredLine("Label3", 1650, "TO ADJUST FORM UP OR DOWN"));
    Button& cmdPgUp = add<Button>(
        {.name = "cmdPgUp", .at = leftButton(2010), .text = "&Up", .tip = "Adjust Stock Card up one Line at a time"});
    Button& cmdPgDn = add<Button>({.name = "cmdPgDn",
                                   .at = rightButton(2010),
                                   .text = "&Down",
                                   .tip = "Adjust Stock Card Down one Line at a time"});

    onLoad("I.F - FORM LOAD", [this] { records_.setEnabled(false); });
    onUnload("I.F - FORM UNLOAD", [this] { records_.setEnabled(true); });
    cmdOK.onClick("", [this] { cmdOK_Click(); });
    cmdCancel.onClick("I.F - CANCEL CMD", [this] { unload(); });
    cmdPgUp.onClick("I.F - PG UP CMD", [] { sendToCardPrinter(cardUp()); });
    cmdPgDn.onClick("I.F - PG DWN CMD", [] { sendToCardPrinter(cardDown()); });
}

void frmInsertForm::cmdOK_Click() {
    if (RetryTrap().attempt([this] { sendToCardPrinter(stockCard(records_.boxes.shown())); })) unload();
}

}  // namespace office::veq
