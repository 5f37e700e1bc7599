#pragma once

#include <functional>
#include <vector>

#include "kesta/foundation/settings.h"
#include "platform/forms/controls.h"

namespace office::kesta {

/// The configuration's check boxes, with the four text boxes that belong to them. A change takes effect on the
/// worksheet at once, and lasts until the program ends whether it is saved or not. Laid out in option_layout.cpp.
class OptionBoxes {
public:
    /// `leasingChanged` runs when OptLseStd has changed.
    OptionBoxes(Frame& flags, Frame& leases, Frame& printers, std::function<void()> leasingChanged);

    /// Shows the settings, and changes nothing in the open deal.
    void load();
    /// Takes what waits for OK into the settings.
    void store(SkippedSteps& steps) const;

private:
    void layOutCharges(Frame& flags);
    void layOutDisability(Frame& flags);
    void layOutVehicleAndOwner(Frame& flags);
    void layOutOtherFlags(Frame& flags);
    void layOutLeases();
    /// `follow` brings everything else in line with the setting.
    void addOption(Frame& frame, bool Settings::*setting, const Design& design, const char* trap,
                   std::function<void()> follow = {});
    /// For a setting that only OK changes.
    void addDeferredOption(Frame& frame, bool Settings::*setting, const Design& design);
    CheckBox& boxOf(bool Settings::*setting) const;

    /// Shows the controls that depend on an option only while it is on.
    void showDependents();
    void chkAdmin_Click();
    void chkPropIns_Click();
    void chkRV_Click();

    struct Option {
        bool Settings::*setting;
        CheckBox* box;
    };

    Frame& fraLease;
    std::function<void()> leasingChanged_;
    std::vector<Option> options_;
    TextBox* txtAdmin = nullptr;
    TextBox* txtGAP = nullptr;
    TextBox* txtLuxTax = nullptr;
    TextBox* txtPropIns = nullptr;
    Label* lblLseStnd = nullptr;
    bool loading_ = true;
};

}  // namespace office::kesta
