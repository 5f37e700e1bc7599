#include "kesta/recap/windows/recap_panel.h"

#include <algorithm>

#include "common/windows/print_prompts.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/windows/side_windows.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

/// The digit of a greyed check box, which counts as unchecked. A higher one is no state at all.
constexpr int greyedDigit = 2;

void show(Label* figure, Currency amount) {
    figure->setText(Format(amount, moneyPicture));
}

void setVisible(const std::vector<Control*>& controls, bool visible) {
    for (Control* control : controls) control->setVisible(visible);
}

}  // namespace

RecapPanel::RecapPanel(Window& window, const PanelPlan& plan, frmKesta& desk)
    : plan_(plan), desk_(desk), controls_(window, plan) {
    for (int box = 0; box < recap_box::count; ++box) governBox(box);
    panel().onClick("", [this] { focusFirstBox(); });
    controls_.exitButton->onClick("RECAP EXIT CMD", [&window] { window.unload(); });
    controls_.printButton->onClick("RECAP PRT CMD", [this] {
        trapped(plan_.traps.print, [this] { PrintRecap(); });
        focusFirstBox();
    });
}

RecapFigures& RecapPanel::recap() const {
    return KSFlags.deal.*plan_.side.Recap;
}

void RecapPanel::open() {
    panel().setVisible(true);
    trapped(plan_.traps.fill, [this] { FillRecap(); });
    for (int box = 0; box < recap_box::count; ++box) UpdateRecap(box, EntryForm::Shown);
    focusFirstBox();
    recalculate();
}

void RecapPanel::FillRecap() {
    const Deal& deal = KSFlags.deal;
    controls_.salesperson.figure->setText(deal.*plan_.side.SalesP);
    if (KSFlags.settings.OptAdmin) show(controls_.adminFee.figure, deal.*plan_.side.AdminFee);
    for (int line = 1; line <= costLineCount; ++line) {
        controls_.costRows[line].title->setText(recap().CostLines[line].Title);
        setVisible(controls_.costRows[line].controls, isInUse(recap().CostLines[line]));
    }

    SkippedSteps steps;
    for (const auto& row : controls_.dealRows) steps.attempt([&] { fillDealRow(row); });
    for (const auto& row : controls_.calcRows) steps.attempt([&] { fillCalcRow(row); });
    steps.raiseLastFailure();
}

void RecapPanel::fillDealRow(const PanelControls::DealRow& row) {
    const DealLine& line = *row.line;
    if (line.offeredBy) setVisible({row.caption, row.figure}, KSFlags.settings.*line.offeredBy);
    if (line.financed && KSFlags.deal.*line.financed) row.caption->setText(line.financedCaption);
    row.figure->setText(line.text(KSFlags.deal));
}

void RecapPanel::fillCalcRow(const PanelControls::CalcRow& row) {
    if (row.flag == CalcFlag::ASMComm) setVisible(row.controls, KSFlags.settings.OptASMComm);
    if (GetCalcFlag(row.flag, recap().CalcFlags) > greyedDigit)
        throw RuntimeError(ErrorCode::InvalidArgument, "Calc flags " + recap().CalcFlags);
    row.check->setChecked(isComputed(row.flag, recap()));
}

void RecapPanel::storeCalcFlags() {
    recap().CalcFlags.clear();
    for (const auto& row : controls_.calcRows) recap().CalcFlags += row.check->checked() ? '1' : '0';
}

void RecapPanel::UpdateRecap(int box, EntryForm form) {
    trapped(plan_.traps.update,
            [&] { controls_.boxes[box].setText(recapEntryText(KSFlags.deal, plan_.side, box, form)); });
}

void RecapPanel::recalculate() {
    storeCalcFlags();
    Messages messages;
    plan_.calculate(KSFlags.deal, KSFlags.settings, desk_.checks(), messages);
    showResults();
    showMessages(messages);
}

void RecapPanel::showResults() {
    const RecapFigures& figures = recap();
    for (const int box : {recap_box::Comm1, recap_box::Comm2, recap_box::FinRes}) UpdateRecap(box, EntryForm::Shown);
    for (int line = 1; line <= costLineCount; ++line)
        show(controls_.costRows[line].reserve, figures.CostLines[line].Res);
    show(controls_.serviceReserve.figure, figures.SrvRes);
    show(controls_.totalCost.figure, figures.TotCost);
    show(controls_.unitProfit.figure, figures.UnitPrft);
    show(controls_.totalReserve.figure, figures.TotRes);
    show(controls_.totalProfit.figure, figures.TotPrft);
    show(controls_.premiumReserves.figure, figures.LifeRes + figures.AHRes);

    const Currency allowance = overAllowance(KSFlags.deal, plan_.side);
    controls_.allowance.caption->setText(allowance < 0_money ? "Under-Allowance" : "Over-Allowance");
    show(controls_.allowance.figure, std::max(allowance, -allowance));
}

/// Only a sheet that has reached the printer makes the deal a recapped one, and its file then holds what was printed.
/// Whether another deal's file may go is asked before the printer is: No prints nothing.
void RecapPanel::PrintRecap() {
    StoreClaim claim = desk_.claim();
    const Deal& deal = KSFlags.deal;
    if (!isBlank(deal.Sale1.StkNbr) && !claim.mayReplaceOthers(storedAtOnce(deal))) return;
    const auto sheet = [this] { return plan_.sheet(KSFlags.deal, KSFlags.settings); };
    const auto store = [&claim] { return storeNumberedDeal(claim); };
    if (printSheet("INSERT BLANK SHEET IN PRINTER", sheet, store)) desk_.markDeal(DealStatus::Recapped);
}

/// Unlike the worksheet's boxes, these remember the formatted text, from before it is made plain for editing.
void RecapPanel::governBox(int box) {
    TextBox& control = controls_.boxes[box];
    const Trap trap = plan_.traps.boxes;
    control.onGotFocus(trap, [this, &control, box] {
        scheme_.remember(control);
        UpdateRecap(box, EntryForm::Edited);
    });
    control.onKeyDown(trap, [this, &control, box](Key& key) {
        scheme_.keyDown(control, key, calcCheckOf(box));
        // The key may have handed the deal to the list editor, which closes the desk.
        if (!desk_.loaded()) control.window().unload();
    });
    BoxScheme::takeKeys(control, trap, recapFieldCode(box));
    control.onLostFocus(trap, [this, box] { leaveBox(box); });
}

/// A figure that cannot be stored gives way to the old one before that is reported.
void RecapPanel::leaveBox(int box) {
    SkippedSteps steps;
    steps.attempt([&] { storeRecapEntry(KSFlags.deal, plan_.side, box, controls_.boxes[box].text()); });
    UpdateRecap(box, EntryForm::Shown);
    scheme_.forget();
    recalculate();
    steps.raiseLastFailure();
}

CheckBox* RecapPanel::calcCheckOf(int box) const {
    const auto row = std::ranges::find(controls_.calcRows, box, &PanelControls::CalcRow::amountBox);
    return row == controls_.calcRows.end() ? nullptr : row->check;
}

}  // namespace office::kesta
