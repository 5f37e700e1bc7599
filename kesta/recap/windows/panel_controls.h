#pragma once

#include <vector>

#include "kesta/recap/calc_flags.h"
#include "kesta/recap/windows/panel_plan.h"
#include "platform/forms/controls.h"

namespace office::kesta {

/// The controls of one recap panel, in their places: the deal on the left of a dividing line, the dealer's side of it
/// in the middle, and the totals on the far right.
class PanelControls {
public:
    struct CaptionedFigure {
        Label* caption = nullptr;
        Label* figure = nullptr;
    };
    struct DealRow : CaptionedFigure {
        const DealLine* line = nullptr;
    };
    /// A percentage, and the amount that it gives while the "Calc" box is checked.
    struct CalcRow {
        CalcFlag flag;
        int amountBox;
        Label* caption;
        CheckBox* check;
        Label* closing;
        std::vector<Control*> controls;
    };
    struct CostRow {
        Label* title = nullptr;
        Label* cost = nullptr;
        Label* reserve = nullptr;
        std::vector<Control*> controls;
    };

    PanelControls(Container& window, const PanelPlan& plan);

    /// After scaling, which moves the controls apart and leaves the lines where they were.
    void closeUp();

    Panel& panel;
    ControlArray<TextBox> boxes;
    Button* exitButton = nullptr;
    Button* printButton = nullptr;

    CaptionedFigure salesperson;
    std::vector<DealRow> dealRows;
    std::vector<CalcRow> calcRows;  ///< In the order of CalcFlags.
    Numbered<CostRow, costLineCount> costRows;
    CaptionedFigure allowance, premiumReserves, serviceReserve, adminFee;
    CaptionedFigure totalCost, unitProfit, totalReserve, totalProfit;

private:
    void addDealColumn();
    void addCostRows();
    void addCalcRows();
    void addReserveRows();
    void addCostLine(int line);
    void addTotals();

    Twips rowTop(int row) const;
    Label& addCaption(std::string_view text, Twips before, Twips top, std::string name = {});
    Label& addFigure(std::string name, Rect place);
    CaptionedFigure addResult(std::string_view caption, std::string name, PanelColumn column, int row,
                              std::string captionName = {});
    TextBox& addBox(int box, const BoxPlan& plan, Twips top);
    void addCaptionedBox(std::string_view caption, int box, const BoxPlan& plan, Twips top);
    Button& addButton(std::string_view name, const char* caption, const char* tip, PanelColumn column);

    const PanelPlan& plan_;
    Line& topRule_;
    Line& divider_;
};

}  // namespace office::kesta
