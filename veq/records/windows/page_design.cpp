#include "veq/records/windows/page_design.h"

#include "veq/records/inventory.h"

namespace office::veq {

Design designOf(const BoxDesign& box) {
    return {.at = {box.left, box.top, boxWidth(box.maxLength), boxHeight},
            .tip = box.tip,
            .tag = pageTag,
            .font = boxFont,
            .align = box.entry == Entry::Money ? Align::Right : Align::Left,
            .maxLength = box.maxLength,
            .multiLine = box.entry == Entry::Memo};
}

Label& addCaption(Container& page, std::string name, std::string caption, Twips boxLeft, Twips boxTop) {
    constexpr Twips gap = 105;
    return page.add<Label>({.name = std::move(name),
                            .at = {0, boxTop + 30, boxLeft - gap, 210},
                            .text = std::move(caption),
                            .tag = pageTag,
                            .font = captionFont,
                            .align = Align::Right,
                            .autoSize = true});
}

Design displayDesign(std::string name, Twips left, Twips top, std::size_t characters) {
    return {.name = std::move(name),
            .at = {left, top, boxWidth(characters), 255},
            .tag = pageTag,
            .font = boxFont,
            .border = true};
}

Label& addStockNumberLine(Container& page, std::string captionName, std::string displayName, Twips left) {
    constexpr Twips top = 360;
    addCaption(page, std::move(captionName), "Stock #", left, top);
    Design display = displayDesign(std::move(displayName), left, top, inventoryTable().primaryKey().size);
    display.tip = "Shows Current Stock Number";
    return page.add<Label>(display);
}

void deflectClicks(Control& box, const Trap& trap) {
    box.onMouseDown(trap, [&box] {
        box.setEnabled(false);
        box.setEnabled(true);
    });
}

}  // namespace office::veq
