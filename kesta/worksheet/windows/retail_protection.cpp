#include "kesta/calc/get_calc.h"
#include "kesta/worksheet/windows/retail_screen.h"
#include "kesta/worksheet/windows/special_keys.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

/// A locked box looks like the results around it.
void setLocked(TextBox& box, bool locked) {
    if (box.locked() == locked) return;
    box.setLocked(locked);
    box.setBackColour(locked ? resultColour : colours::usual);
}

}  // namespace

void RetailScreen::governProtection() {
    governInsurer();
    plans.life.onClick("LF LIST", [this] { pickLifePlan(); });
    plans.ah.onClick("AH LIST", [this] {
        if (!chkInputPrem.checked()) CalcField();
    });
    governPremium(txtLFAmt, "LF AMT", &Deal::LifePrem);
    governPremium(txtAHAmt, "AH AMT", &Deal::AHPrem);

    chkInputPrem.onKeyDown("INPUT PREMIUM CHECK BOX", SpecialKeys);
    chkInputPrem.onClick("INPUT PREMIUM CHECK BOX", [this] {
        if (!filling()) switchPremiumEntry();
    });
    txtPIDesc.onKeyDown("DEAL", SpecialKeys);
}

/// An insurer that is not in the list can be typed only along with its premiums.
void RetailScreen::governInsurer() {
    const Trap trap = "LAH NAME";
    plans.insurer.onGotFocus(trap, [this] { scheme_.remember(plans.insurer); });
    plans.insurer.onKeyDown(trap, [this](Key& key) {
        if (chkInputPrem.checked()) {
            scheme_.keyDown(plans.insurer, key);
        } else {
            passOnlyArrows(key);
        }
    });
    plans.insurer.setReplacesAtStart(true);
    plans.insurer.onKeyPress(trap, [this](int& keyAscii) {
        if (chkInputPrem.checked()) {
            ValidKey(FieldCode::Text, keyAscii, Program::Kesta);
        } else {
            keyAscii = 0;
        }
    });
    plans.insurer.onClick(trap, [this] { pickInsurer(); });
    plans.insurer.onLostFocus(trap, [this] {
        scheme_.forget();
        pickInsurer();
    });
}

void RetailScreen::governPremium(TextBox& box, const Trap& trap, Currency Deal::*premium) {
    const auto enter = [this, &box, premium] {
        if (chkInputPrem.checked()) {
            box.setText(plainText(KSFlags.deal.*premium));
        } else {
            passFocusOn(box);
        }
    };
    const auto leave = [this, &box, premium] {
        if (!chkInputPrem.checked()) return;
        KSFlags.deal.*premium = Currency::fromText(box.text());
        box.setText(Format(KSFlags.deal.*premium, moneyPicture));
        CalcField();
    };
    scheme_.govern(box, trap, {.field = FieldCode::Amount, .onEnter = enter, .onLeave = leave});
}

void RetailScreen::pickInsurer() {
    plans.UpdateLAHCo();
    CalcField();
    UpdateNet();
}

void RetailScreen::pickLifePlan() {
    KSFlags.deal.LevelLife = hasNetLife(KSFlags.deal) || chkInputPrem.checked();
    if (!chkInputPrem.checked()) CalcField();
    UpdateNet();
}

void RetailScreen::UpdateNet() {
    txtDeal[retail_box::LifeTerm].setVisible(KSFlags.deal.LevelLife);
    if (KSFlags.deal.LevelLife) showEntry(retail_box::LifeTerm);
}

void RetailScreen::switchPremiumEntry() {
    Deal& deal = KSFlags.deal;
    deal.LFCd = noLifePlan;
    deal.AHCd = noAHPlan;
    deal.LifePrem = deal.AHPrem = Currency();
    CalcField();
    showPremiumEntry();
}

void RetailScreen::showPremiumEntry() {
    const bool typed = chkInputPrem.checked();
    txtLFAmt.setText(Format(KSFlags.deal.LifePrem, moneyPicture));
    txtAHAmt.setText(Format(KSFlags.deal.AHPrem, moneyPicture));
    for (TextBox* premium : {&txtLFAmt, &txtAHAmt}) {
        premium->setTabStop(typed);
        setLocked(*premium, !typed);
    }
    txtDeal[retail_box::LifeTerm].setVisible(typed);
    txtDeal[retail_box::AHTerm].setVisible(typed);
    lblInsTerm.setVisible(typed);
    plans.offerLifePlans(typed);
}

void RetailScreen::showPremiums(const RetailResults& results) {
    // A balloon locks the life premium even while premiums are typed; it opens again when the balloon has gone.
    if (results.txtLFAmt) txtLFAmt.setText(*results.txtLFAmt);
    setLocked(txtLFAmt, results.txtLFAmt.has_value());
    if (results.txtAHAmt) txtAHAmt.setText(*results.txtAHAmt);

    if (results.levelLifeShown) {
        txtLvlLF.setVisible(*results.levelLifeShown);
        lblLvlLF.setVisible(*results.levelLifeShown);
    }
    if (results.txtLvlLF) txtLvlLF.setText(*results.txtLvlLF);
    if (results.lblLvlLF) lblLvlLF.setText(*results.lblLvlLF);
    plans.UpdateLifeAH();
}

}  // namespace office::kesta
