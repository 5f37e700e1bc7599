#include "veq/records/windows/cost_page.h"

#include "veq/records/costs.h"
#include "veq/records/windows/page_design.h"

namespace office::veq {
namespace {

constexpr Twips originalCostTop = 820;
constexpr Twips linePitch = 300;
constexpr Twips accountFrameTop = 360;
const Font figureFont{"MS Serif", 6.75, true};

/// The boxes of one column, which differ only in their names and tops.
struct Column {
    Twips left;
    Twips width;
    std::size_t maxLength;
    const Font& font;
    const char* tip = "";
    Align align = Align::Left;

    Design at(Twips top, std::string name = {}) const {
        return {std::move(name), {left, top, width, boxHeight}, "", tip, pageTag, font, align, maxLength};
    }

    Design inAccountFrameAt(Twips top, std::string name = {}) const {
        Design design = at(top - accountFrameTop, std::move(name));
        design.tag = "A:";
        return design;
    }
};

const Column dates{80, 960, 10, figureFont, "Enter Date (##/##/####)"};
const Column descriptions{1100, boxWidth(30), 30, boxFont, "Enter Cost Description"};
const Column amounts{4900, 1000, 10, figureFont, "Enter Cost Amount", Align::Right};
const Column firstAccounts{120, 760, 6, figureFont};
const Column secondAccounts{1000, 760, 6, figureFont};
const Column postingMarks{2000, 300, 1, boxFont};

void addHeading(Container& page, const char* name, const char* caption, const Column& column, Twips top) {
    page.add<Label>({.name = name,
                     .at = {column.left, top, column.width, 210},
                     .text = caption,
                     .tag = pageTag,
                     .font = captionFont,
                     .align = column.align});
}

}  // namespace

CostPage::CostPage(Container& page, VehicleBoxes& boxes)
    : fraAcct(page.add<Frame>(
          {.name = "fraAcct", .at = {6000, accountFrameTop, 3400, 5620}, .tag = "R:H#5620W#3400", .visible = false})),
      boxes_(boxes) {
    addHeadings(page);
    addOriginalCost(page);
    for (int index = 0; index < costLineCount; ++index) addCostLine(page, index);
}

void CostPage::addHeadings(Container& page) {
    constexpr Twips top = 585;
    boxes_.addDisplay(addStockNumberLine(page, "Label1", "Label2", 3740), "StkNbr");
    addHeading(page, "Label8", "Date", dates, top);
    addHeading(page, "Label9", "Description", {descriptions.left, 1400, 0, boxFont}, top);
    addHeading(page, "Label10", "Cost", amounts, top);
    addHeading(page, "lblOrgCost", "ORIGINAL COST", descriptions, originalCostTop + 30);
}

void CostPage::addOriginalCost(Container& page) {
    constexpr Twips top = originalCostTop;
    boxes_.add(page.add<TextBox>(dates.at(top, "txtOCDate")), "OrigDate", Entry::CostDate, "OC DATE TXT",
               "Original Cost Date");
    boxes_.add(page.add<TextBox>(amounts.at(top, "txtOrgCost")), "OrigAmt", Entry::CostAmount, "ORG COST TXT",
               "Original Cost");
    boxes_["OrigAmt"].setTip("Enter Original Invoice Cost");
    boxes_.add(fraAcct.add<TextBox>(firstAccounts.inAccountFrameAt(top, "txtOCAcct1")), "OAAcct1");
    boxes_.add(fraAcct.add<TextBox>(secondAccounts.inAccountFrameAt(top, "txtOCAcct2")), "OAAcct2");
    boxes_.add(fraAcct.add<TextBox>(postingMarks.inAccountFrameAt(top, "txtOCPost")), "OAPost");
}

void CostPage::addCostLine(Container& page, int index) {
    const CostFields fields = costFields(index + 1);
    const Twips top = originalCostTop + linePitch * (index + 1);
    const std::string line = " " + std::to_string(index + 1);
    boxes_.add(txtCostDate.add(page, index, dates.at(top)), fields.date, Entry::CostDate, "COST DATE TXT",
               "Cost Date" + line);
    boxes_.add(txtCostDesc.add(page, index, descriptions.at(top)), fields.description, Entry::CostDescription,
               "COST DESC TXT", "Cost Description" + line);
    boxes_.add(txtCost.add(page, index, amounts.at(top)), fields.amount, Entry::CostAmount, "COST TXT", "Cost" + line);
    boxes_.add(txtCAcct1.add(fraAcct, index, firstAccounts.inAccountFrameAt(top)), fields.firstAccount);
    boxes_.add(txtCAcct2.add(fraAcct, index, secondAccounts.inAccountFrameAt(top)), fields.secondAccount);
    boxes_.add(txtCPost.add(fraAcct, index, postingMarks.inAccountFrameAt(top)), fields.postingMark);
}

void CostPage::UpdateCost() {
    if (!boxes_.editable() || !boxes_.changed()) return;
    VehicleCosts costs{.OrigAmt = boxes_["OrigAmt"].text(),
                       .Invoice = boxes_["Invoice"].text(),
                       .FullWhsl = boxes_["FullWhsl"].text(),
                       .CostDiff = boxes_["CostDiff"].text(),
                       .OrigDate = boxes_["OrigDate"].text(),
                       .untypedOrigDate = boxes_.untypedDate("OrigDate", {"OrigAmt"})};
    for (const auto& [index, amount] : txtCost) {
        const CostFields fields = costFields(index + 1);
        costs.lines.push_back({txtCostDate[index].text(), txtCostDesc[index].text(), amount.text(),
                               boxes_.untypedDate(fields.date, {fields.description, fields.amount})});
    }

    costs = rolledUp(costs);
    boxes_["OrigDate"].setText(costs.OrigDate);
    for (const auto& [index, date] : txtCostDate) date.setText(costs.lines.at(index).date);
    // A vehicle whose only change was a date that entering proposed, and that has been taken back, was merely looked
    // at.
    if (!boxes_.changed()) return;
    boxes_["Invoice"].setText(costs.Invoice);
    boxes_["CostDiff"].setText(costs.CostDiff);
}

}  // namespace office::veq
