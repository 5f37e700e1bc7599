#include "kesta/misc/windows/print_forms_panel.h"

#include "kesta/misc/printer_choice.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

constexpr int exitIndex = 3;
constexpr Twips buttonTop = 1320;
constexpr Twips buttonHeight = 255;

}  // namespace

PrintFormsPanel::PrintFormsPanel(frmMisc& window)
    : MiscPanel(window, PrintForms, "PRINT FORMS - SETTINGS", 4880, 1665),
      fraPrtTo(panel_.add<Frame>(
          {.name = "fraPrtTo", .at = {120, 0, 3640, 555}, .text = "PRINT TO", .tip = "Select Type of Printer used"})),
      lstDlrs(panel_.add<ListBox>({.name = "lstDlrs", .at = {120, 860, 4640, 255}})) {
    optPrtTo.add(fraPrtTo, 0, {.at = {120, 240, 1380, 255}, .text = formsPrinters[0].caption});
    optPrtTo.add(fraPrtTo, 1, {.at = {1680, 240, 1920, 255}, .text = formsPrinters[1].caption});
    window.setTabOrder({&fraPrtTo, &optPrtTo[0], &optPrtTo[1], &lstDlrs});
    panel_.add<Label>({.name = "Label17", .at = {120, 645, 1515, 195}, .text = "Dealer to print for"});
    panel_.add<Button>({.name = "cmdPrtOK", .at = {120, buttonTop, 500, buttonHeight}, .text = "&OK"})
        .onClick("MISC - cmd PRT OK", [this] { cmdPrtOK_Click(); });
    addExit(exitIndex, {2640, buttonTop, 735, buttonHeight});
}

void PrintFormsPanel::load() {
    Messages messages;
    SetDealerInfo(ownDealer, KSFlags.dealer, messages);
    showMessages(messages);
    lstDlrs.setListIndex(lstDlrs.addItem(KSFlags.dealer.DlrName, ownDealer));
    KSFlags.deal.DlrIndex = ownDealer;

    optPrtTo[printerInUse(KSFlags.settings)].setChecked(true);
    if (!KSFlags.settings.OptPrtBoth) cmdPrtOK_Click();
}

void PrintFormsPanel::cmdPrtOK_Click() {
    usePrinterForDeal(optPrtTo[1].checked() ? 1 : 0, KSFlags.settings, KSFlags.deal);
    KSFlags.deal.DlrIndex = static_cast<Integer>(lstDlrs.itemData(lstDlrs.listIndex()));
    window_.unload();
}

void PrintFormsPanel::abandon() {
    KSFlags.deal.DlrIndex = printingCancelled;
}

}  // namespace office::kesta
