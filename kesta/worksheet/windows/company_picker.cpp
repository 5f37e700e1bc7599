#include "kesta/worksheet/windows/company_picker.h"

#include "kesta/worksheet/windows/side_windows.h"

namespace office::kesta {
namespace {

constexpr Twips fullListHeight = 2000;
constexpr Twips entryHeight = 285;
constexpr int longestShortList = 7;
constexpr Twips gapUnderBox = 10;

}  // namespace

CompanyPicker::CompanyPicker(ScreenGrid& grid, const Names& names, std::function<void()> afterChoice)
    : box(grid.add<TextBox>({.name = names.box, .tip = names.tip, .maxLength = 35}, grid::rightSide, grid::companyRow)),
      list(grid.add<ListBox>(
          {.name = names.list, .at = {.height = fullListHeight}, .font = {.size = 8}, .visible = false},
          grid::rightSide, grid::companyRow + 1)),
      afterChoice_(std::move(afterChoice)) {
    box.onGotFocus(names.boxTrap, [this] {
        list.setVisible(true);
        list.bringToFront();
        list.setFocus();
    });
    // With the box out of the way, Shift+Tab leaves the list instead of opening it again.
    list.onGotFocus(names.listTrap, [this] { box.setEnabled(false); });
    list.onLostFocus(names.listTrap, [this] {
        list.setVisible(false);
        box.setEnabled(true);
    });
    list.onDblClick(names.listTrap, [this] { choose(); });
    list.onKeyPress(names.listTrap, [this](int& keyAscii) {
        if (keyAscii == keys::enter) choose();
    });
}

void CompanyPicker::offer(const dornel::Companies& companies) {
    list.clear();
    for (const dornel::Company& company : companies) list.addItem(company[dornel::Company::MenuName]);
    list.setHeight(list.count() <= longestShortList ? list.count() * entryHeight : fullListHeight);
}

void CompanyPicker::show(std::string_view companyName) {
    list.setText(companyName);
    box.setText(companyName);
}

void CompanyPicker::placeList() {
    list.setTop(box.bottom() + gapUnderBox);
}

void CompanyPicker::choose() {
    if (list.listIndex() == ListBox::none) return;
    box.setText(list.text());
    list.setVisible(false);
    showCompanyWindow(CompanySource::List);
    afterChoice_();
}

}  // namespace office::kesta
