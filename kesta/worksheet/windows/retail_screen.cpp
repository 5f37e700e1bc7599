#include "kesta/worksheet/windows/retail_screen.h"

#include "kesta/worksheet/payment_schedule.h"
#include "kesta/worksheet/windows/side_windows.h"
#include "platform/forms/message_box.h"

namespace office::kesta {

namespace box = retail_box;

void RetailScreen::governFigures() {
    const std::map<int, CheckBox*> besideBox = {
        {box::TradeAllow, &chkTaxCrdt}, {box::SalesTax, &salesTax.check}, {box::LuxTax, &luxuryTax.check}};
    for (int index = 0; index < box::count; ++index)
        governBox(index, besideBox.contains(index) ? besideBox.at(index) : nullptr);

    governCheck(chkTaxCrdt, "TAX CREDIT CHECK BOX", &txtDeal[box::TradeAllow]);
    governCheck(salesTax.check, "TAX CHECK BOX", &txtDeal[box::SalesTax]);
    governCheck(luxuryTax.check, "LUX TAX CHECK BOX", &txtDeal[box::LuxTax]);
    governCheck(chkPPInt, "PP INT CHECK BOX");
    governCheck(chkBlnLvl, "CALC FIELD");

    txtDeal[box::Balloon].onChange("DEAL", [this] {
        if (!filling()) CalcField();
    });
    cmdBalloon.onClick("BALLOON CMD", [this] {
        showBalloonWindow();
        txtDeal[box::BlnDueDt].setFocus();
    });
}

void RetailScreen::governPickers() {
    makePickOnly(cboPmtType, "PMT TYPE");
    cboPmtType.onClick("PMT TYPE", [this] {
        if (filling()) return;
        KSFlags.deal.PmtSched = paymentTypes[cboPmtType.listIndex()].paymentsPerYear;
        CalcField();
    });
    cboVehUse.onKeyDown("VEH USE", passOnlyArrows);
    cboVehUse.onKeyPress("VEH USE", [](int& keyAscii) { keyAscii = 0; });
    cboVehUse.onClick("VEH USE", [this] { KSFlags.deal.VehUse = cboVehUse.text(); });
}

void RetailScreen::enterBox(int index) {
    TextBox& entered = txtDeal[index];
    if (index == box::Balloon) {
        // The balloon is worked out in its own window, never typed here.
        passFocusOn(entered);
        return;
    }
    const bool keepsItsText = index == box::Pickup2Dt || index == box::Pickup2;
    const std::string text = keepsItsText ? entered.text() : retailEntries[index].editedText(KSFlags.deal);
    entered.setText(!retailEntries[index].isDate() && Val(text) == 0 ? "" : text);
}

void RetailScreen::CalcField() {
    Messages messages;
    auto texts = boxTexts<RetailTexts>();
    const RetailResults results = recalculateRetail(KSFlags.deal, KSFlags.settings, worksheetChecks(), texts, messages);
    showBoxTexts(texts);
    showResults(results);
    showMessages(messages);
}

void RetailScreen::showResults(const RetailResults& results) {
    for (const auto& [label, text] : results_) label->setText(results.*text);
    lblFPDate.setText(results.lblFPDate);
    lblMPAmt.setText(results.lblMPAmt);
    if (results.madeMonthly) SetPmtSched();
    showPremiums(results);
}

void RetailScreen::SetPmtSched() {
    const Filling filling(*this);
    cboPmtType.setListIndex(cboPmtType.indexOf(scheduleCaption(KSFlags.deal.PmtSched)));
}

void RetailScreen::readChecks(DealChecks& checks) const {
    checks.chkTax = salesTax.check.checked();
    checks.chkLuxTax = luxuryTax.check.checked();
    checks.chkTaxCrdt = chkTaxCrdt.checked();
    checks.chkPPInt = chkPPInt.checked();
    checks.chkInputPrem = chkInputPrem.checked();
    checks.chkBlnLvl = chkBlnLvl.checked();
}

void RetailScreen::showDeal(const DealChecks& checks) {
    const Filling filling(*this);
    salesTax.check.setChecked(checks.chkTax);
    luxuryTax.check.setChecked(checks.chkLuxTax);
    chkTaxCrdt.setChecked(checks.chkTaxCrdt);
    chkPPInt.setChecked(checks.chkPPInt);
    chkInputPrem.setChecked(checks.chkInputPrem);
    chkBlnLvl.setChecked(checks.chkBlnLvl);

    showSharedFields();
    SetPmtSched();
    cboVehUse.setText(KSFlags.deal.VehUse);
    showPremiumEntry();
    if (!checks.chkInputPrem) UpdateNet();
}

}  // namespace office::kesta
