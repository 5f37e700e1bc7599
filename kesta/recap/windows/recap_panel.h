#pragma once

#include "common/windows/window_scaler.h"
#include "kesta/recap/recap_entries.h"
#include "kesta/recap/windows/panel_controls.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {

/// The recap of one side of the open deal: shows it, takes the typed figures and prints it.
class RecapPanel {
public:
    RecapPanel(Window& window, const PanelPlan& plan, frmKesta& desk);

    Panel& panel() const { return controls_.panel; }
    ScaledArea scaledArea() const { return {plan_.layoutCode, panel()}; }
    void closeUp() { controls_.closeUp(); }

    /// Shows the panel with every figure up to date.
    void open();
    /// Takes the "Calc" boxes into the deal.
    void storeCalcFlags();

private:
    RecapFigures& recap() const;

    void FillRecap();
    void fillDealRow(const PanelControls::DealRow& row);
    void fillCalcRow(const PanelControls::CalcRow& row);
    void UpdateRecap(int box, EntryForm form);
    void recalculate();
    void showResults();
    void PrintRecap();

    void governBox(int box);
    void leaveBox(int box);
    CheckBox* calcCheckOf(int box) const;
    void focusFirstBox() { controls_.boxes[recap_box::BuyRate].setFocus(); }

    const PanelPlan& plan_;
    frmKesta& desk_;
    PanelControls controls_;
    BoxScheme scheme_;
};

}  // namespace office::kesta
