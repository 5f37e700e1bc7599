#pragma once

// What the panels of the report window have in common.

#include <string>
#include <string_view>

#include "platform/forms/controls.h"

namespace office::orvlog {

/// The numbers are the panels' indexes in pbxReport, and their Exit buttons' in cmdExit.
enum class PanelKind { Conditions, KSLog, Summary, GrossSales, Commissions, Customers, Letters, PrintConditions = 8 };

inline constexpr Rect conditionsWindow{0, 0, 5200, 3500};
inline constexpr Rect reportWindow{0, 360, 9600, 6460};
/// All the room inside the window at its report size.
inline constexpr Rect reportArea{0, 0, 9480, 6040};
inline constexpr Twips panelMargin = 120;
inline constexpr Twips buttonWidth = 1080;
inline constexpr Twips buttonHeight = 375;
inline constexpr Twips buttonPitch = buttonWidth + panelMargin;
/// Where a report panel's last button stands.
inline constexpr Twips lastButtonLeft = reportArea.width - buttonPitch;
inline constexpr Twips buttonsTop = reportArea.height - buttonHeight - 90;

inline const Font fixedPitch{"Courier New", 8.25};

/// As in "lblSum[3]".
std::string memberName(std::string_view array, int index);

/// Hidden, unless it is the conditions panel.
Panel& addPanel(Container& window, PanelKind kind, Rect place);
/// Centred along the panel's top.
Label& addTitle(Panel& panel, std::string name, std::string title);
Button& addButton(Panel& panel, std::string name, std::string caption, Twips left, Twips top);
/// It unloads the window.
Button& addExitButton(Panel& panel, PanelKind kind, Twips left, Twips top);

}  // namespace office::orvlog
