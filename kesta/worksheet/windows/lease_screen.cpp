#include "kesta/worksheet/windows/lease_screen.h"

#include "kesta/calc/get_calc.h"
#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/windows/special_keys.h"
#include "platform/forms/message_box.h"

namespace office::kesta {

namespace box = lease_box;

void LeaseScreen::governFigures() {
    const std::map<int, CheckBox*> besideBox = {{box::TradeAllow, &chkLseTaxCrdt},
                                                {box::LuxTax, &luxuryTax.check},
                                                {box::SalesTax, &salesTax.check},
                                                {box::SecDep, &securityDeposit.check}};
    for (int index = 0; index < box::count; ++index)
        governBox(index, besideBox.contains(index) ? besideBox.at(index) : nullptr);

    governCheck(chkLseTaxCrdt, "LEASE", &txtLease[box::TradeAllow]);
    governCheck(luxuryTax.check, "LSE LUX TAX CHECK BOX", &txtLease[box::LuxTax]);
    governCheck(salesTax.check, "LEASE", &txtLease[box::SalesTax]);
    governCheck(chkLseNoLvl, "LEASE", &plans.insurer);
    securityDeposit.check.onClick("LEASE", [this] {
        if (!filling()) switchDepositEntry();
    });
    txtLseExMlChrg.onGotFocus("LSE EX ML CHG", [this] { txtLease[box::CustMiles].setFocus(); });
}

void LeaseScreen::governPickers() {
    cboLseUse.onKeyDown("LSE VEH USE", SpecialKeys);
    takeCodeLetters(cboLseUse, "LSE VEH USE", "PC");
    cboLseUse.onLostFocus("LSE VEH USE", [this] {
        KSFlags.deal.LseVehUse = cboLseUse.text();
        LseCalcField();
    });

    const auto pickInsurer = [this] {
        plans.UpdateLAHCo();
        LseCalcField();
    };
    plans.insurer.onKeyDown("LSE LAH NAME", SpecialKeys);
    plans.insurer.onKeyPress("LSE LAH NAME", [](int& keyAscii) { keyAscii = 0; });
    plans.insurer.onClick("LSE LAH NAME", pickInsurer);
    plans.insurer.onLostFocus("LSE LAH NAME", pickInsurer);
    plans.life.onClick("LSE LF LIST", [this] { LseCalcField(); });
    plans.ah.onClick("LSE AH LIST", [this] { LseCalcField(); });
}

/// The lease is priced when the deposit's box is left, not here.
void LeaseScreen::switchDepositEntry() {
    if (securityDeposit.check.checked()) {
        Messages messages;
        SecDepCalc(KSFlags.deal, worksheetChecks(), KSFlags.deal.LsePmt, messages);
        showMessages(messages);
        enterBox(box::SecDep);
    }
    txtLease[box::SecDep].setFocus();
}

void LeaseScreen::afterCompanyChosen() {
    txtLease[box::Term].setFocus();
    LseCalcField();
}

void LeaseScreen::LseCalcField() {
    Messages messages;
    auto texts = boxTexts<LeaseTexts>();
    const LeaseResults results = recalculateLease(KSFlags.deal, KSFlags.settings, worksheetChecks(), texts, messages);
    showBoxTexts(texts);
    for (const auto& [control, text] : results_) control->setText(results.*text);
    plans.UpdateLifeAH();
    showMessages(messages);
}

void LeaseScreen::UpdateLseFinCo() {
    Deal& deal = KSFlags.deal;
    if (!keepsCustomerMiles(deal)) {
        deal.LseCustMiles = deal.LseMaxMiles;
        showEntry(box::CustMiles);
    }
    if (deal.LseTerm == 0) deal.LseTerm = KSFlags.settings.DefLseTerm;
    for (const int index : {box::Rate, box::MaxMiles, box::MileChg, box::Term, box::InitFee}) showEntry(index);
    company.box.setText(deal.LseCo.Name);
}

void LeaseScreen::takeOver() {
    showEntry(box::DealDate);
    if (!hasNoLessor(KSFlags.deal)) return;
    Messages messages;
    FindDefaultFinCo(KSFlags.deal, KSFlags.toldDamage, messages);
    showMessages(messages);
    UpdateLseFinCo();
}

void LeaseScreen::readChecks(DealChecks& checks) const {
    checks.chkLseTax = salesTax.check.checked();
    checks.chkLseLuxTax = luxuryTax.check.checked();
    checks.chkLseTaxCrdt = chkLseTaxCrdt.checked();
    checks.chkSecDep = securityDeposit.check.checked();
    checks.chkLseNoLvl = chkLseNoLvl.checked();
}

void LeaseScreen::showDeal(const DealChecks& checks) {
    const Filling filling(*this);
    salesTax.check.setChecked(checks.chkLseTax);
    luxuryTax.check.setChecked(checks.chkLseLuxTax);
    chkLseTaxCrdt.setChecked(checks.chkLseTaxCrdt);
    securityDeposit.check.setChecked(checks.chkSecDep);
    chkLseNoLvl.setChecked(checks.chkLseNoLvl);

    showSharedFields();
    cboLseUse.setText(KSFlags.deal.LseVehUse);
}

}  // namespace office::kesta
