#include "kesta/worksheet/windows/plan_pickers.h"

#include "kesta/worksheet/plans.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

void showPlan(ComboBox& picker, std::string_view code) {
    if (const auto caption = planCaption(code)) picker.setText(*caption);
}

}  // namespace

PlanPickers::PlanPickers(ScreenGrid& grid, const Names& names, const DealSide& side)
    : insurer(grid.picker({.name = names.insurer, .text = noInsurer, .tip = "Select Credit Life Company"}, grid::plans,
                          grid::insurerRow)),
      life(grid.picker({.name = names.life, .tip = "Select Type of Credit Life"}, grid::plans, grid::lifeRow)),
      ah(grid.picker({.name = names.ah, .tip = names.ahTip}, grid::plans, grid::ahRow)),
      addresses_(grid.add<ListBox>({.name = names.addresses, .visible = false}, grid::premiums, grid::insurerRow)),
      side_(side) {
    makePickOnly(life, names.lifeTrap);
    makePickOnly(ah, names.ahTrap);
    life.onClick(names.lifeTrap, [this] { KSFlags.deal.*side_.LFCd = lifePlanCode(life.text()); });
    ah.onClick(names.ahTrap, [this] { KSFlags.deal.*side_.AHCd = ahPlanCode(ah.text()); });
}

void PlanPickers::offerInsurers(const std::vector<std::string>& entries) {
    std::vector<std::string> names;
    std::vector<std::string> addresses;
    for (const std::string& entry : entries) {
        names.push_back(before(entry, "/"));
        addresses.push_back(after(entry, "/"));
    }
    const std::string shown = insurer.text();
    insurer.setItems(std::move(names));
    addresses_.setItems(std::move(addresses));
    insurer.setText(shown);
}

void PlanPickers::offerLifePlans(bool withNetPlans) {
    life.setItems(offeredLifePlans(withNetPlans));
    showPlan(life, noLifePlan);
    UpdateLifeAH();
}

void PlanPickers::offerAHPlans() {
    ah.setItems(offeredAHPlans(KSFlags.settings));
    showPlan(ah, noAHPlan);
    UpdateLifeAH();
}

void PlanPickers::UpdateLifeAH() {
    const std::string& ahCode = KSFlags.deal.*side_.AHCd;
    showPlan(life, KSFlags.deal.*side_.LFCd);
    if (&side_ == &retailSide || !hasCriticalPeriod(ahCode)) showPlan(ah, ahCode);
}

void PlanPickers::UpdateLAHCo() {
    Insurer chosen = KSFlags.deal.*side_.LAHCo;
    if (insurer.listIndex() != ComboBox::none) {
        chosen = splitInsurerEntry(insurer.text() + "/" + addresses_.item(insurer.listIndex()));
    } else if (insurer.text() != chosen.Name) {
        // A recalled deal's insurer is shown but not picked, and keeps its address until the name is changed.
        chosen = splitInsurerEntry(insurer.text());
    }
    chooseInsurer(chosen, KSFlags.deal, side_, KSFlags.settings);
}

}  // namespace office::kesta
