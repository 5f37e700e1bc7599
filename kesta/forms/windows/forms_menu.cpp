#include "kesta/forms/windows/forms_menu.h"

#include <cmath>

#include "common/windows/window_scaler.h"
#include "kesta/forms/data_page.h"
#include "kesta/misc/printer_choice.h"
#include "platform/system/process.h"

namespace office::kesta {
namespace {

constexpr char heading[] = "FORM MENU";
constexpr Twips margin = 110;
constexpr Rect buttonSize = {.width = 1215, .height = 375};
const Font listFont = {.name = "Terminal", .size = 12};

WorksheetValues valuesOf(const frmKesta& desk) {
    WorksheetValues values = {.chkPPInt = desk.retail.chkPPInt.checked(), .lblStock = desk.ownFile().path};
    for (const auto& [index, box] : desk.carInsurance.txtCarIns) values.txtCarIns.at(index) = box.text();
    return values;
}

void takeDealer(int index) {
    Messages messages;
    SetDealerInfo(index, KSFlags.dealer, messages);
    showMessages(messages);
}

}  // namespace

frmMenu::frmMenu(frmKesta& desk)
    : Window({.name = "frmMenu", .text = heading}),
      desk_(desk),
      lstForms(add<ListBox>({.name = "lstForms", .at = {margin, 540}, .font = listFont})),
      cmdDoForm(add<Button>(
          {.name = "cmdDoForm", .at = buttonSize, .text = "OK", .tip = "Process Form Selected", .isDefault = true})),
      cmdCancel(add<Button>(
          {.name = "cmdCancel", .at = buttonSize, .text = "E&XIT", .tip = "Exit Forms Menu", .isCancel = true})),
      lblFrmNbr(add<Label>({.name = "lblFrmNbr",
                            .at = {margin, 110, 600, 340},
                            .font = listFont,
                            .align = Align::Centre,
                            .border = true})) {
    add<Label>({.name = "Label1", .at = {840, 110, 3000, 340}, .text = heading, .font = {.size = 12, .bold = true}});

    onLoad("MENU - FORM LOAD", [this] { Form_Load(); });
    onUnload("MENU - CANCEL CMD", [this] {
        if (desk_.tag() != frmKesta::exitTag) undoPrintSettings();
    });
    lstForms.onKeyPress("MENU - FORMS LIST", [this](int& keyAscii) { lstForms_KeyPress(keyAscii); });
    lstForms.onDblClick("MENU - DO FORM", [this] { cmdDoForm_Click(); });
    cmdDoForm.onClick("MENU - DO FORM", [this] { cmdDoForm_Click(); });
    cmdCancel.onClick("MENU - CANCEL CMD", [this] { unload(); });
}

void frmMenu::Form_Load() {
    layOut();
    takeDealer(KSFlags.deal.DlrIndex);
    setText(text() + " - Printing for " + KSFlags.dealer.DlrName);
    forms_ = listForms(KSFlags.deal);
    for (const ListedForm& form : forms_) lstForms.addItem(form.line);
}

void frmMenu::layOut() {
    resize(screen().width, screen().height - 315);
    lstForms.resize(width() - 345, static_cast<Twips>(std::lround(height() / 1.293)));
    const Twips buttonTop = fractionOf(height(), 1.1475);
    cmdDoForm.move(width() / 80, buttonTop);
    cmdCancel.move(width() / 6, buttonTop);
}

void frmMenu::lstForms_KeyPress(int& keyAscii) {
    if (keyAscii != keys::backspace && !isDigit(static_cast<char>(keyAscii))) return;
    const auto line = typedNumber_.take(static_cast<char>(std::exchange(keyAscii, 0)), lstForms.count());
    lblFrmNbr.setText(typedNumber_.text());
    if (line) lstForms.setListIndex(*line - 1);
}

void frmMenu::cmdDoForm_Click() {
    if (lstForms.listIndex() == ItemList::none) return;
    const FormProgram program = formProgramOf(forms_.at(lstForms.listIndex()));
    startProgram(program.path,
                 BuildDataPage(program.argument, KSFlags.deal, KSFlags.settings, KSFlags.dealer, valuesOf(desk_)));
    desk_.setTag(frmKesta::exitTag);
    unload();
}

/// The printer and the dealer were chosen for a printing that has not taken place.
void frmMenu::undoPrintSettings() {
    restoreEarlierPrinter(KSFlags.settings, KSFlags.deal);
    takeDealer(ownDealer);
}

}  // namespace office::kesta
