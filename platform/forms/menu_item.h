#pragma once

#include "platform/forms/control.h"

class QAction;

namespace office {

/// Added to a window it stands in the menu bar; added to another item it stands in that item's menu. The text "-"
/// makes a dividing line.
///
///     MenuItem& mnuFile = add<MenuItem>({.name = "mnuFile", .text = "&File"});
///     MenuItem& mnuExit = mnuFile.add<MenuItem>({.name = "mnuExit", .text = "E&xit", .shortcut = "Ctrl+X"});
class MenuItem : public Container {
public:
    MenuItem(Container& container, const Design& design);

    /// A command: after the focused control has been left. An item with a menu: as that opens.
    Event<> onClick;

    const std::string& shortcut() const { return state_.shortcut; }
    /// As the user does; nothing happens unless the item is usable.
    void choose();

private:
    void drawText() override;
    void drawPlace() override {}
    void drawFlags() override;
    bool takeAccessKey(char letter) override;

    QAction* action_;
};

}  // namespace office
