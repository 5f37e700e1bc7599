#include "kesta/misc/windows/cost_line_boxes.h"

#include "kesta/misc/windows/config_layout.h"
#include "kesta/worksheet/windows/ks_flags.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/picture.h"

namespace office::kesta {

struct CostLineBoxes::Names {
    const char *labels, *firstRows, *lastRows, *titles, *costs;
    const char *firstRowTrap, *lastRowTrap, *titleTrap;

    static const Names& of(const DealSide& side) {
        static constexpr Names retail = {"lblRcp",  "txtRcpN1",      "txtRcpN2",      "txtRcpTitle",
                                         "txtCost", "MISC - RCP N1", "MISC - RCP N2", "MISC - RCP TITLE"};
        static constexpr Names lease = {"lblLseRcp",  "txtLseRcpN1",       "txtLseRcpN2",       "txtLseRcpTitle",
                                        "txtLseCost", "MISC - LSE RCP N1", "MISC - LSE RCP N2", "MISC - LSE RCP TITLE"};
        return &side == &leaseSide ? lease : retail;
    }
};

namespace {

constexpr Twips firstRowLeft = 400, lastRowLeft = 880, rowWidth = 420;
constexpr Twips titleLeft = 1460, costLeft = 2560, textWidth = 960;

constexpr const char* firstRowTips[costLineCount] = {"Enter Starting Extra Number or G for GAP Ins",
                                                     "Enter Starting Number of Extra or G for GAP Ins.",
                                                     "Enter Starting Extra Number or G for GAP Ins"};
constexpr const char* lastRowTips[costLineCount] = {"Enter Ending Extras Number or G for GAP Ins",
                                                    "Enter Ending Number for Extra or G for GAP Ins.",
                                                    "Enter Ending Extra Number or G for GAP Ins"};

}  // namespace

CostLineBoxes::CostLineBoxes(Frame& frame, const DealSide& side)
    : side_(side),
      names_(Names::of(side)),
      firstRows_(names_.firstRows),
      lastRows_(names_.lastRows),
      titles_(names_.titles),
      costs_(names_.costs) {
    const auto addLabel = [&](Rect at, std::string text) {
        frame.add<Label>({.name = names_.labels, .at = at, .text = std::move(text)});
    };
    addLabel(config::onLine(0, firstRowLeft, textWidth), "Add # to #");
    addLabel(config::onLine(0, titleLeft, textWidth), "Cost Title");
    addLabel(config::onLine(0, costLeft, textWidth), "Default Cost");
    for (int index = 0; index < costLineCount; ++index) {
        addLabel(config::onLine(index + 1, config::margin, 240), std::to_string(index + 1) + ".");
        addLine(frame, index);
    }
}

void CostLineBoxes::addLine(Frame& frame, int index) {
    const auto addBox = [&](ControlArray<TextBox>& boxes, Twips left, Twips width, const char* tip,
                            std::size_t maxLength) -> TextBox& {
        return boxes.add(frame, index,
                         {.at = config::onLine(index + 1, left, width), .tip = tip, .maxLength = maxLength});
    };
    governRangeBox(addBox(firstRows_, firstRowLeft, rowWidth, firstRowTips[index], 2), names_.firstRowTrap, index,
                   RangeEnd::First);
    governRangeBox(addBox(lastRows_, lastRowLeft, rowWidth, lastRowTips[index], 2), names_.lastRowTrap, index,
                   RangeEnd::Last);
    addBox(titles_, titleLeft, textWidth, "Enter Cost Title Description", 6)
        .onLostFocus(names_.titleTrap, [this, index] { storeTitle(index); });
    addBox(costs_, costLeft, textWidth, "", 7);
}

void CostLineBoxes::governRangeBox(TextBox& box, const Trap& trap, int index, RangeEnd end) {
    box.setReplacesAtStart(true);
    box.onLostFocus(trap, [this, &box, index, end] {
        if (const auto refusal = rangeEndRefusal(box.text())) {
            showMessage({*refusal});
            box.setFocus();
            return box.selectAll();
        }
        storeRangeEnd(lineOf(index).Range, end, box.text());
    });
}

/// A new title goes to the open deal's recap too; merely passing the box leaves a recalled deal its own.
void CostLineBoxes::storeTitle(int index) {
    const std::string& title = titles_[index].text();
    if (title == lineOf(index).Title) return;
    lineOf(index).Title = (KSFlags.deal.*side_.Recap).CostLines[index + 1].Title = title;
}

CostLineSetting& CostLineBoxes::lineOf(int index) const {
    return (KSFlags.settings.*side_.RcpLines)[index + 1];
}

void CostLineBoxes::load() {
    for (int index = 0; index < costLineCount; ++index) {
        const CostLineSetting& line = lineOf(index);
        firstRows_[index].setText(rangeEndText(line.Range, RangeEnd::First));
        lastRows_[index].setText(rangeEndText(line.Range, RangeEnd::Last));
        titles_[index].setText(line.Title);
        costs_[index].setText(plainText(line.DefCost));
    }
}

void CostLineBoxes::store(SkippedSteps& steps) const {
    for (int index = 0; index < costLineCount; ++index)
        steps.attempt([&] { lineOf(index).DefCost = Currency::fromText(costs_[index].text()); });
}

}  // namespace office::kesta
