#include "orvlog/reports/windows/panel_design.h"

#include "platform/forms/window.h"

namespace office::orvlog {

std::string memberName(std::string_view array, int index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

Panel& addPanel(Container& window, PanelKind kind, Rect place) {
    return window.add<Panel>({.name = memberName("pbxReport", static_cast<int>(kind)),
                              .at = place,
                              .backColour = colours::face,
                              .visible = kind == PanelKind::Conditions});
}

Label& addTitle(Panel& panel, std::string name, std::string title) {
    return panel.add<Label>({.name = std::move(name),
                             .at = {panelMargin, 105, panel.width() - 2 * panelMargin, 270},
                             .text = std::move(title),
                             .font = {.size = 9.75, .bold = true},
                             .align = Align::Centre,
                             .foreColour = colours::navy});
}

Button& addButton(Panel& panel, std::string name, std::string caption, Twips left, Twips top) {
    return panel.add<Button>(
        {.name = std::move(name), .at = {left, top, buttonWidth, buttonHeight}, .text = std::move(caption)});
}

Button& addExitButton(Panel& panel, PanelKind kind, Twips left, Twips top) {
    Button& cmdExit = addButton(panel, memberName("cmdExit", static_cast<int>(kind)), "&Exit", left, top);
    cmdExit.setTip("Exit Reports");
    cmdExit.onClick("REPORT - EXIT CMD", [&panel] { panel.window().unload(); });
    return cmdExit;
}

}  // namespace office::orvlog
