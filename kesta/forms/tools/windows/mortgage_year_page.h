#pragma once

#include <array>

#include "kesta/forms/tools/mortgage.h"
#include "kesta/forms/tools/windows/tool_panel.h"

namespace office::kesta {

/// The mortgage as it is and as reduced, side by side, month by month and a year to a page.
class MortgageYearPage {
public:
    /// It starts out hidden.
    explicit MortgageYearPage(Window& window);

    void place(Rect at);
    /// Shows the first year.
    void open(const Mortgage& mortgage);

private:
    struct Schedule {
        ControlArray<Label> balance, interest, principal;
        Label* openingBalance = nullptr;
        Label* principalPaid = nullptr;
    };

    /// From left to right.
    std::array<ControlArray<Label>*, 7> columns();
    void addSummary();
    void addTable();
    void addTotals();
    void alignColumnsWithHeading();
    void showNextYear();
    static void show(const MortgageYear& year, const Schedule& schedule);

    ToolPanel panel_;
    Mortgage mortgage_;
    int MortPage = 0;

    ControlArray<Label> lblMortMo{"lblMortMo"};
    Schedule current_{ControlArray<Label>("lblMGBal"), ControlArray<Label>("lblMGInt"),
                      ControlArray<Label>("lblMGPrin")};
    Schedule reduced_{ControlArray<Label>("lblMRBal"), ControlArray<Label>("lblMRInt"),
                      ControlArray<Label>("lblMRPrin")};
    Label *year_, *payment_, *paymentsTotal_;
    Label* Label3;
    Line* Line3;
    Button* cmdMGNext;
};

}  // namespace office::kesta
