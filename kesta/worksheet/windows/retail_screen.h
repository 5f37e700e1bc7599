#pragma once

#include "kesta/calc/recalculation.h"
#include "kesta/worksheet/windows/deal_screen.h"

namespace office::kesta {

/// The retail deal screen. Its design is in retail_layout.cpp, its credit insurance in retail_protection.cpp.
class RetailScreen : public DealScreen {
public:
    RetailScreen(Container& page, BoxScheme& scheme);

    void CalcField();
    void recalculate() override { CalcField(); }
    /// Fills the whole screen from the deal and `checks`. No handler runs, and nothing is priced.
    void showDeal(const DealChecks& checks);
    void readChecks(DealChecks& checks) const;
    /// Shows the life term while the deal has level life.
    void UpdateNet();
    void SetPmtSched();

    /// Before scaling: the balloon frame does not follow the screen's size, but grows by a fixed amount.
    void enlargeBalloonFrame();
    void closeUp() override;

    ControlArray<TextBox>& txtDeal = boxes_;

    CheckBox& chkTaxCrdt;
    CheckBox& chkPPInt;
    Label& lblRebate;
    Label& lblAdminFee;
    CalcSwitch salesTax;
    CalcSwitch luxuryTax;
    Label& lblAddOn;
    Label& lblAddOnPer;
    ComboBox& cboVehUse;
    ComboBox& cboPmtType;
    Label& lblFPDate;
    Label& lblMPAmt;

    Frame& fraBln;
    Button& cmdBalloon;
    CheckBox& chkBlnLvl;

    CheckBox& chkInputPrem;
    Label& lblInsTerm;
    TextBox& txtLFAmt;
    TextBox& txtAHAmt;
    TextBox& txtLvlLF;
    Label& lblLvlLF;
    TextBox& txtPIDesc;

private:
    static Plan plan();
    void layOutSale();
    void layOutFees();
    void layOutLoan();
    void layOutBalloon();
    void layOutProtection();
    void orderTabs();
    void addResult(std::string_view caption, std::string_view name, std::string RetailResults::*text,
                   const FigureColumn& column, double row);

    void governFigures();
    void governPickers();
    void enterBox(int box) override;
    void afterCompanyChosen() override { cboPmtType.setFocus(); }
    void showResults(const RetailResults& results);

    void governProtection();
    void governInsurer();
    void governPremium(TextBox& box, const Trap& trap, Currency Deal::*premium);
    void pickInsurer();
    void pickLifePlan();
    void switchPremiumEntry();
    /// Opens or closes the premium and term boxes, as chkInputPrem says.
    void showPremiumEntry();
    void showPremiums(const RetailResults& results);

    std::vector<std::pair<Label*, std::string RetailResults::*>> results_;
};

}  // namespace office::kesta
