#include "dornel/windows/menu_panel.h"

namespace office::dornel {
namespace {

constexpr Colour cyan = 0x00FFFF;

constexpr struct {
    ListTable table;
    const char* caption;
    Rect place;
} menuOptions[] = {
    {ListTable::FinanceCompanies, "Finance Company", {120, 360, 1840, 240}},
    {ListTable::Lessors, "Lease Company", {120, 600, 1695, 240}},
    {ListTable::ServiceContracts, "Service Contract", {120, 840, 1800, 255}},
    {ListTable::Salespeople, "Salesperson", {120, 1080, 1400, 255}},
};

constexpr char warningText[] =
    "Notify Tarnwick Enterprises of any changes by sending or faxing, or you may lose the changes on the next update "
    "from us.\r\n\r\n"
    "Use the Print button on the finance co., service contract & salesperson screens to print the changes.";

}  // namespace

MenuPanel::MenuPanel(Container& window) : EditorPanel(window, {.name = "pbxDornel[0]", .at = {0, 0, 2015, 2175}}) {
    surface.add<Label>(
        {.name = "lblDNMenu", .at = {480, 75, 555, 195}, .text = "MENU", .font = {.bold = true, .underline = true}});
}

ControlArray<OptionButton> MenuPanel::addOptions() {
    ControlArray<OptionButton> options("optDornel");
    for (const auto& [table, caption, place] : menuOptions) {
        options.add(surface, static_cast<int>(table),
                    {.at = place, .text = caption, .checked = table == ListTable::FinanceCompanies});
    }
    return options;
}

ListTable MenuPanel::choice() const {
    for (const auto& [index, option] : optDornel) {
        if (option.checked()) return static_cast<ListTable>(index);
    }
    return ListTable::FinanceCompanies;
}

WarningPanel::WarningPanel(Container& window)
    : EditorPanel(window, {.name = "pbxWarn", .at = {0, 0, 3700, 2280}, .backColour = cyan}) {
    surface.add<Label>({.name = "Label1",
                        .at = {120, 40, 1365, 300},
                        .text = "WARNING!",
                        .font = {.size = 12, .bold = true},
                        .foreColour = colours::red});
    surface.add<Label>({.name = "Label2",
                        .at = {120, 360, 3500, 1420},
                        .text = warningText,
                        .font = {.bold = true},
                        .foreColour = colours::red,
                        .multiLine = true});
}

}  // namespace office::dornel
