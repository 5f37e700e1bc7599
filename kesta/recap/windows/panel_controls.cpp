#include "kesta/recap/windows/panel_controls.h"

#include <algorithm>

#include "kesta/recap/recap_entries.h"
#include "platform/forms/window.h"

namespace office::kesta {
namespace {

/// The rows on the right of the dividing line, below the buy rate.
enum Row {
    AcvRow,
    AllowanceRow,
    InvoiceRow,
    PackRow,
    FirstAddCostRow,
    TotalCostRow = 6,
    UnitProfitRow,
    FirstCalcRow,
    PremiumRow = 12,
    ServiceRow,
    FirstCostLineRow,
    TotalReserveRow = 16,
    LastRow
};

constexpr Twips rowPitch = 300;
constexpr Twips rowHeight = 270;
/// The scaling enlarges exactly the controls of this height.
constexpr Twips dealFigureHeight = 240;
constexpr Twips captionGap = 50;
constexpr Twips dividerGap = 120;
constexpr PanelColumn totalsColumn = {8400, 960};
constexpr PanelColumn calcColumn = {5080, 620};

const Font captionFont = {.bold = true};
const Font figureFont = {.name = "MS Serif", .size = 8, .bold = true};
const Font descriptionFont = {.name = "Terminal", .size = 9};

/// The texts of a percentage row.
struct CalcTexts {
    CalcFlag flag;
    int percentBox, amountBox;
    const char *caption, *percentTip, *checkTip, *amountTip;
};

Rect placeIn(PanelColumn column, Twips top, Twips height = rowHeight) {
    return {column.left, top, column.width, height};
}

std::string member(std::string_view array, int index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

/// Moves the controls together, so that the last one ends at `right`.
void endAt(Twips right, const std::vector<Control*>& controls) {
    const Twips shift = right - controls.back()->right();
    for (Control* control : controls) control->setLeft(control->left() + shift);
}

}  // namespace

PanelControls::PanelControls(Container& window, const PanelPlan& plan)
    : panel(window.add<Panel>(
          {.name = member("pbxRecap", plan.index), .at = {0, 0, 9500, 5780}, .tag = "H#5780W#9500", .visible = false})),
      boxes(plan.names.boxes),
      plan_(plan),
      topRule_(panel.add<Line>({.name = plan.names.topRule, .at = {0, 0, panel.width(), 0}})),
      divider_(panel.add<Line>(
          {.name = plan.names.divider,
           .at = {plan.figureColumn.left + plan.figureColumn.width + dividerGap, 0, 0, panel.height()}})) {
    addDealColumn();
    addCostRows();
    addCalcRows();
    addReserveRows();
    addTotals();
    exitButton = &addButton("cmdRcpExit", "&Exit", "Exit Recap Screen", plan.exitButton);
    printButton = &addButton("cmdRcpPrint", "&Print", plan.texts.printTip, plan.printButton);
}

void PanelControls::addDealColumn() {
    salesperson = {&addCaption("Salesperson", plan_.figureColumn.left, 30),
                   &addFigure(plan_.names.salesperson, {120, 280, 2480, rowHeight})};
    salesperson.figure->setAlign(Align::Left);
    for (const DealLine& line : plan_.dealLines) {
        const PanelColumn column = line.column.width > 0 ? line.column : plan_.figureColumn;
        dealRows.push_back({{&addCaption(line.caption, column.left, line.top, line.captionName),
                             &addFigure(line.name, placeIn(column, line.top, dealFigureHeight))},
                            &line});
    }
}

void PanelControls::addCostRows() {
    using namespace recap_box;
    addCaptionedBox(plan_.texts.buyRate, BuyRate, plan_.boxes.buyRate, 80);
    boxes[BuyRate].setAlign(plan_.rateAlign);
    addCaptionedBox("Actual Cash Val Trades", Acv, plan_.boxes.acv, rowTop(AcvRow));
    allowance = addResult("Over-Allowance", plan_.names.allowance, plan_.boxes.acv.column, AllowanceRow,
                          plan_.names.allowanceCaption);
    addCaptionedBox("Invoice", Invoice, plan_.boxes.invoice, rowTop(InvoiceRow));
    addCaptionedBox("Pack", Pack, plan_.boxes.pack, rowTop(PackRow));

    for (int row = FirstAddCostRow; const int descriptionBox : {AddCostDesc1, AddCostDesc2, AddCostDesc3}) {
        TextBox& description = addBox(descriptionBox, plan_.boxes.addCostDesc, rowTop(row));
        description.setFont(descriptionFont);
        description.setAlign(Align::Left);
        addBox(descriptionBox + 1, plan_.boxes.addCost, rowTop(row++));
    }
}

void PanelControls::addCalcRows() {
    using namespace recap_box;
    const CalcTexts rows[] = {
        {CalcFlag::Comm1, Comm1Pct, Comm1, "Commission 1 (", "Enter Commission 1 Percentage Rate",
         "UnCheck Box to Manually Override Commission 1 Amount", "Commission 1 Amount"},
        {CalcFlag::Comm2, Comm2Pct, Comm2, "Commission 2 (", "Enter Commission 2 Percentage Rate",
         "UnCheck Box to Manually Override Commission 2 Amount", "Commission 2 Amount"},
        {CalcFlag::ASMComm, ASMPct, ASMComm, "ASM Commission (", "Enter ASM Commission Percentage Rate",
         "UnCheck Box to Manually Override ASM Commission Amount", "ASM Commission Amount"},
        {CalcFlag::FinRes, FinResPct, FinRes, "Finance Reserve (", "Enter Finance Reserve Percentage Rate",
         plan_.texts.financeReserveTip, "Finance Reserve Amount"},
    };
    for (int index = 0; const CalcTexts& row : rows) {
        const Twips top = rowTop(FirstCalcRow + index);
        const bool isAsm = row.flag == CalcFlag::ASMComm;
        TextBox& percent = addBox(row.percentBox, plan_.boxes.percent, top);
        percent.setTip(row.percentTip);
        percent.setAlign(plan_.rateAlign);
        Label& caption = addCaption(row.caption, calcColumn.left, top, isAsm ? plan_.names.asmCaption : "");
        CheckBox& check = panel.add<CheckBox>({.name = plan_.names.calcChecks.at(index++),
                                               .at = placeIn(calcColumn, top),
                                               .text = "Calc",
                                               .tip = row.checkTip,
                                               .tag = std::string(plan_.layoutCode) + "W%",
                                               .font = captionFont,
                                               .foreColour = colours::blue});
        Label& closing =
            addCaption(")", plan_.boxes.computed.column.left, top, isAsm ? plan_.names.asmParenthesis : "");
        TextBox& amount = addBox(row.amountBox, plan_.boxes.computed, top);
        amount.setTip(row.amountTip);
        calcRows.push_back(
            {row.flag, row.amountBox, &caption, &check, &closing, {&percent, &caption, &check, &closing, &amount}});
    }
}

void PanelControls::addReserveRows() {
    const PanelColumn column = plan_.boxes.computed.column;
    premiumReserves = addResult(plan_.texts.premiumReserves, plan_.names.premiumReserves, column, PremiumRow);
    addCaptionedBox(plan_.texts.serviceCost, recap_box::SrvCost, plan_.boxes.serviceCost, rowTop(ServiceRow));
    serviceReserve = addResult("Reserve", plan_.names.serviceReserve, column, ServiceRow);
    for (int line = 1; line <= costLineCount; ++line) addCostLine(line);
    adminFee = addResult(plan_.texts.adminFee, member(plan_.names.adminFee, 1), column, LastRow,
                         member(plan_.names.adminFee, 0));
}

void PanelControls::addCostLine(int line) {
    const char* labels = plan_.names.costLines.at(line - 1);
    const int row = FirstCostLineRow + line - 1;
    Label& cost = addCaption("Cost", plan_.boxes.lineCost.column.left, rowTop(row), member(labels, 1));
    Label& title = addCaption("", cost.left(), rowTop(row), member(labels, 0));
    TextBox& box = addBox(recap_box::ofCostLine(line), plan_.boxes.lineCost, rowTop(row));
    const auto [caption, reserve] =
        addResult("Reserve", member(labels, 3), plan_.boxes.computed.column, row, member(labels, 2));
    costRows[line] = {&title, &cost, reserve, {&title, &cost, &box, caption, reserve}};
}

void PanelControls::addTotals() {
    totalCost = addResult("Total Cost", plan_.names.totalCost, totalsColumn, TotalCostRow);
    unitProfit = addResult("Unit Profit", plan_.names.unitProfit, totalsColumn, UnitProfitRow);
    totalReserve = addResult("Total Reserve", plan_.names.totalReserve, totalsColumn, TotalReserveRow);
    totalProfit = addResult("Total Profit", plan_.names.totalProfit, totalsColumn, LastRow);
}

void PanelControls::closeUp() {
    const Twips columnRight = dealRows.front().figure->right();
    topRule_.setEnds(0, 0, panel.window().width(), 0);
    divider_.setEnds(columnRight + dividerGap, 0, columnRight + dividerGap, panel.height());

    endAt(columnRight, {salesperson.figure});
    salesperson.caption->setLeft(salesperson.figure->left());
    // On a wide screen the term would come to lie across the dividing line.
    for (const DealRow& row : dealRows) endAt(std::min(row.figure->right(), columnRight), {row.caption, row.figure});
    for (const CalcRow& row : calcRows) {
        row.check->setWidth(calcColumn.width);
        endAt(row.closing->left(), {row.caption, row.check});
    }
    for (const CostRow& row : costRows) endAt(row.cost->left() - captionGap, {row.title});
}

Twips PanelControls::rowTop(int row) const {
    return plan_.firstRowTop + row * rowPitch;
}

/// The caption ends just short of `before`, and grows to the left.
Label& PanelControls::addCaption(std::string_view text, Twips before, Twips top, std::string name) {
    return panel.add<Label>({.name = std::move(name),
                             .at = {before - captionGap, top, 0, rowHeight},
                             .text = std::string(text),
                             .tag = std::string(plan_.layoutCode) + "L%",
                             .font = captionFont,
                             .align = Align::Right,
                             .foreColour = colours::blue,
                             .autoSize = true});
}

Label& PanelControls::addFigure(std::string name, Rect place) {
    return panel.add<Label>({.name = std::move(name),
                             .at = place,
                             .tag = plan_.layoutCode,
                             .font = figureFont,
                             .align = Align::Right,
                             .border = true});
}

PanelControls::CaptionedFigure PanelControls::addResult(std::string_view caption, std::string name, PanelColumn column,
                                                        int row, std::string captionName) {
    return {&addCaption(caption, column.left, rowTop(row), std::move(captionName)),
            &addFigure(std::move(name), placeIn(column, rowTop(row)))};
}

TextBox& PanelControls::addBox(int box, const BoxPlan& plan, Twips top) {
    return boxes.add(panel, box,
                     {.at = placeIn(plan.column, top),
                      .tip = plan.tip,
                      .tag = plan_.layoutCode,
                      .font = figureFont,
                      .align = Align::Right,
                      .maxLength = plan.maxLength});
}

void PanelControls::addCaptionedBox(std::string_view caption, int box, const BoxPlan& plan, Twips top) {
    addCaption(caption, plan.column.left, top);
    addBox(box, plan, top);
}

Button& PanelControls::addButton(std::string_view name, const char* caption, const char* tip, PanelColumn column) {
    return panel.add<Button>({.name = member(name, plan_.index),
                              .at = placeIn(column, 120, 360),
                              .text = caption,
                              .tip = tip,
                              .tag = plan_.layoutCode});
}

}  // namespace office::kesta
