#pragma once

#include "dornel/windows/editor_panel.h"

namespace office::dornel {

/// In the order of the menu.
enum class ListTable { FinanceCompanies, Lessors, ServiceContracts, Salespeople };

class MenuPanel : public EditorPanel {
public:
    explicit MenuPanel(Container& window);

    ListTable choice() const;

private:
    ControlArray<OptionButton> addOptions();

    ControlArray<OptionButton> optDornel = addOptions();

public:
    Button& cmdDNOK = surface.add<Button>({.name = "cmdDNOK",
                                           .at = {200, 1800, 500, 255},
                                           .text = "OK",
                                           .tip = "Execute Selected Item",
                                           .isDefault = true});
    Button& cmdExit = surface.add<Button>({.name = "cmdExit[0]", .at = {1080, 1800, 495, 255}, .text = "E&XIT"});
};

/// Comes before the editor closes, when a table was changed during the run.
class WarningPanel : public EditorPanel {
public:
    explicit WarningPanel(Container& window);

    Button& cmdWOK = surface.add<Button>({.name = "cmdWOK", .at = {120, 1900, 735, 255}, .text = "&OK"});
    Button& cmdWCancel =
        surface.add<Button>({.name = "cmdWCancel", .at = {2040, 1900, 940, 255}, .text = "&Cancel Exit"});
};

}  // namespace office::dornel
