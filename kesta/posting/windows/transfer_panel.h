#pragma once

#include <functional>

#include "kesta/misc/windows/misc_window.h"

namespace office::kesta {

/// A task that moves data between the open deal and another program's database: a few fields above two buttons.
class TransferPanel : public MiscPanel {
public:
    void load() override {}

protected:
    /// The members of cmdOK and cmdExit that these tasks have.
    enum ButtonIndex { InventoryButtons, LogButtons, LoanButtons };

    using MiscPanel::MiscPanel;

    /// The accepting button stands at the bottom left, and Exit at the bottom right.
    Rect acceptPlace() const;
    Button& addAccept(Design design);
    void addExitButton(ButtonIndex index, std::string_view tip);

    /// The window closes whether the transfer succeeds or raises.
    void closeAfter(const std::function<void()>& transfer);
};

}  // namespace office::kesta
