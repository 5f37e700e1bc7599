#include "kesta/misc/windows/option_boxes.h"

#include <algorithm>

#include "kesta/misc/configuration.h"
#include "kesta/misc/windows/config_layout.h"
#include "kesta/worksheet/windows/offered_fields.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/runtime/picture.h"

namespace office::kesta {

OptionBoxes::OptionBoxes(Frame& flags, Frame& leases, Frame& printers, std::function<void()> leasingChanged)
    : fraLease(leases), leasingChanged_(std::move(leasingChanged)) {
    layOutCharges(flags);
    layOutDisability(flags);
    layOutVehicleAndOwner(flags);
    layOutOtherFlags(flags);
    layOutLeases();
    addDeferredOption(printers, &Settings::OptPrtBoth,
                      {.name = "chkPrinter",
                       .at = config::onLine(0, config::margin, 1500),
                       .text = "Both Option",
                       .tip = "Check for Option to Print to either Printer"});
}

void OptionBoxes::addOption(Frame& frame, bool Settings::*setting, const Design& design, const char* trap,
                            std::function<void()> follow) {
    addDeferredOption(frame, setting, design);
    CheckBox& box = boxOf(setting);
    box.onClick(trap, [this, &box, setting, follow = std::move(follow)] {
        if (loading_) return;
        KSFlags.settings.*setting = box.checked();
        const Deal before = KSFlags.deal;
        if (follow) follow();
        showDependents();
        // What left the worksheet with an option leaves the price with it, at once.
        if (!box.checked() && !(KSFlags.deal == before)) worksheet().recalculate();
    });
}

void OptionBoxes::addDeferredOption(Frame& frame, bool Settings::*setting, const Design& design) {
    options_.push_back({setting, &frame.add<CheckBox>(design)});
}

CheckBox& OptionBoxes::boxOf(bool Settings::*setting) const {
    return *std::ranges::find(options_, setting, &Option::setting)->box;
}

void OptionBoxes::load() {
    const Settings& settings = KSFlags.settings;
    for (const Option& option : options_) option.box->setChecked(settings.*option.setting);
    if (settings.OptAdmin) txtAdmin->setText(plainText(settings.DefAdmin));
    if (settings.OptGAP) txtGAP->setText(plainText(settings.DefGAP));
    if (settings.OptLuxTax) txtLuxTax->setText(luxuryTaxText(settings));
    if (settings.OptPropIns) txtPropIns->setText(settings.PropInsDesc);
    showDependents();
    loading_ = false;
}

void OptionBoxes::store(SkippedSteps& steps) const {
    Settings& settings = KSFlags.settings;
    for (const Option& option : options_) settings.*option.setting = option.box->checked();
    settings.PropInsDesc = txtPropIns->text();
    settings.LuxTaxText = txtLuxTax->text();
    steps.attempt([] { splitLuxTaxText(KSFlags.settings); });
    steps.attempt([this] { storeSetting(KSFlags.settings, &Settings::DefAdmin, txtAdmin->text()); });
    steps.attempt(
        [this] { storeSetting(KSFlags.settings, &Settings::DefGAP, txtGAP->visible() ? txtGAP->text() : ""); });
}

void OptionBoxes::showDependents() {
    const Settings& settings = KSFlags.settings;
    txtAdmin->setVisible(settings.OptAdmin);
    txtGAP->setVisible(settings.OptGAP);
    txtLuxTax->setVisible(settings.OptLuxTax);
    txtPropIns->setVisible(settings.OptPropIns);
    boxOf(&Settings::OptRVLength).setVisible(settings.OptRV);
    fraLease.setVisible(!settings.OptRV);
    boxOf(&Settings::OptLseFord).setVisible(settings.OptLseStd);
    boxOf(&Settings::OptLseGmac).setVisible(settings.OptLseStd);
    lblLseStnd->setVisible(settings.OptLseStd);
}

void OptionBoxes::chkAdmin_Click() {
    if (!KSFlags.settings.OptAdmin) txtAdmin->setText("");
    UpdateAdmin();
}

void OptionBoxes::chkPropIns_Click() {
    TextBox& description = worksheet().retail.txtPIDesc;
    if (KSFlags.settings.OptPropIns) {
        txtPropIns->setText(description.visible() ? description.text() : "PROPERTY INSURANCE");
        description.setText(txtPropIns->text());
    }
    UpdatePropIns();
}

/// An RV dealer writes no leases, and no other dealer has a length in place of the body.
void OptionBoxes::chkRV_Click() {
    if (KSFlags.settings.OptRV) {
        for (const auto leasing : {&Settings::OptLseStd, &Settings::OptLseFord, &Settings::OptLseGmac})
            boxOf(leasing).setChecked(false);
    } else {
        boxOf(&Settings::OptRVLength).setChecked(false);
    }
    UpdateRV();
}

}  // namespace office::kesta
