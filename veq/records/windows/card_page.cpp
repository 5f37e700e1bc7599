#include "veq/records/windows/card_page.h"

#include "veq/records/windows/page_design.h"

namespace office::veq {
namespace {

constexpr char boxTrap[] = "STK CD TXT";

/// In tab order.
constexpr BoxDesign cardBoxes[] = {
    {0, "PurFrom", Entry::Text, 20, 2080, 800, "lblPurFrom", "Purchased From", "Enter Name Unit Purchased From"},
    {1, "IgnKey", Entry::Text, 6, 2080, 1135, "lblIgnKey", "Ignition Key", "Enter Unit Ignition Key Number"},
    {2, "DckKey", Entry::Text, 6, 2080, 1470, "Label3", "Deck Key", "Enter Unit Deck Key number"},
    {3, "StickerPr", Entry::Money, 10, 2080, 1805, "Label4", "Sticker Price", "Enter Sticker Price"},
    {4, "MarkUp", Entry::Money, 10, 2080, 2140, "Label5", "Markup", "Enter Markup"},
    {5, "Desc1", Entry::Text, 15, 120, 2475},
    {6, "Desc2", Entry::Text, 15, 2080, 2475},
    {7, "Desc3", Entry::Text, 15, 120, 2810},
    {8, "Desc4", Entry::Text, 15, 2080, 2810},
    {9, "Add1", Entry::Memo, 270, 120, 3480, "", "", "Enter Add Descriptions"},
    {10, "Engine", Entry::Text, 15, 6800, 800, "lblEngine", "Engine", "Enter Engine Type"},
    {11, "Trans", Entry::Text, 15, 6800, 1135, "lblTrans", "Transmission", "Enter Transmission"},
    {12, "Air", Entry::Text, 3, 6800, 1470, "lblAir", "Air", "Enter If Have Air Conditioner"},
    {13, "Trim", Entry::Text, 8, 6800, 1805, "lblTrim", "Trim", "Enter Trim Color"},
    {14, "Desc5", Entry::Text, 15, 4800, 2140},
    {15, "Desc6", Entry::Text, 15, 6800, 2140},
    {16, "Desc7", Entry::Text, 15, 4800, 2475},
    {17, "Desc8", Entry::Text, 15, 6800, 2475},
    {18, "Desc9", Entry::Text, 15, 4800, 2810},
    {19, "Desc10", Entry::Text, 15, 6800, 2810},
    {20, "Add2", Entry::Memo, 270, 4800, 3480, "", "", "Enter Add Descriptions"},
};

}  // namespace

CardPage::CardPage(Container& page, VehicleBoxes& boxes)
    : boxes_(boxes),
      lblDesc3(page.add<Label>({.name = "lblDesc3",
                                .at = {120, 3110, boxWidth(15), 210},
                                .text = "EXPORT TO WEB",
                                .tag = pageTag,
                                .font = captionFont,
                                .align = Align::Right})) {
    boxes.addDisplay(addStockNumberLine(page, "Label6", "Label7", 2080), "StkNbr");
    for (const BoxDesign& box : cardBoxes) {
        if (*box.caption) addCaption(page, box.labelName, box.caption, box.left, box.top);
        boxes.add(txtStkCd.add(page, box.index, designOf(box)), box.field, box.entry, boxTrap, box.caption);
    }
    for (const char* field : {"Add1", "Add2"}) boxes[field].resize(3500, 1900);

    // Where it is shown at all, the third description line is the mark for the web export.
    Control& webMark = boxes["Desc3"];
    webMark.setAlign(Align::Right);
    webMark.setForeColour(colours::blue);
    webMark.setTabStop(false);
    deflectClicks(webMark, boxTrap);
}

void CardPage::UpdateFields(const Settings& settings) {
    lblDesc3.setVisible(settings.OptRVWeb);
    boxes_["Desc3"].setVisible(settings.OptRVWeb);
}

}  // namespace office::veq
