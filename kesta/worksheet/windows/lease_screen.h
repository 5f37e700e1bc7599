#pragma once

#include "kesta/calc/recalculation.h"
#include "kesta/worksheet/windows/deal_screen.h"

namespace office::kesta {

/// The lease screen. Its design is in lease_layout.cpp.
class LeaseScreen : public DealScreen {
public:
    LeaseScreen(Container& page, BoxScheme& scheme);

    void LseCalcField();
    void recalculate() override { LseCalcField(); }
    /// Fills the whole screen from the deal and `checks`. No handler runs, and nothing is priced.
    void showDeal(const DealChecks& checks);
    void readChecks(DealChecks& checks) const;
    /// Shows the terms of a lessor that the deal has just taken.
    void UpdateLseFinCo();
    /// As the screen comes up: shows the deal date, and gives a lease that has no lessor the default one.
    void takeOver();

    ControlArray<TextBox>& txtLease = boxes_;

    CheckBox& chkLseTaxCrdt;
    Label& lblLseInitFee;
    Label& lblLseReg;
    Label& lblLseDoc;
    CalcSwitch luxuryTax;
    CalcSwitch salesTax;
    ComboBox& cboLseUse;
    TextBox& txtLseExMlChrg;
    CalcSwitch securityDeposit;
    Label& lblLsePmt;
    CheckBox& chkLseNoLvl;

private:
    static Plan plan();
    void layOutCapCost();
    void layOutLease();
    void layOutProtection();
    void orderTabs();
    void addResult(std::string_view caption, std::string_view name, std::string LeaseResults::*text,
                   const FigureColumn& column, double row);

    void governFigures();
    void governPickers();
    void switchDepositEntry();
    void afterCompanyChosen() override;

    std::vector<std::pair<Control*, std::string LeaseResults::*>> results_;
};

}  // namespace office::kesta
