#include "kesta/tabs/windows/side_tab.h"

#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {
namespace {

constexpr Twips sheetWidth = 9480;
constexpr Twips sheetHeight = 6160;
constexpr Twips captionGap = 60;

}  // namespace

SideTab::SideTab(TabPage& page, BoxScheme& scheme)
    : sheet_(page.add<Panel>({.at = {0, 0, sheetWidth, sheetHeight}})), scheme_(scheme) {
    sheet_.onGotFocus("KS TAB CTRL", [this] { firstField().setFocus(); });
}

void SideTab::centreOn(const TabControl& tabs) {
    sheet_.move({std::max((tabs.width() - sheetWidth) / 2, 0), 0, sheetWidth, tabs.height()});
}

Design SideTab::tagged(Design design) {
    design.tag = layoutCode;
    return design;
}

Design SideTab::captionOf(const Control& field, std::string_view text) {
    return tagged({.at = {field.left() - captionGap, field.top(), 0, boxHeight},
                   .text = std::string(text),
                   .align = Align::Right,
                   .autoSize = true});
}

Design SideTab::heading(Design design) {
    design.font.bold = true;
    design.foreColour = headingColour;
    return tagged(design);
}

}  // namespace office::kesta
