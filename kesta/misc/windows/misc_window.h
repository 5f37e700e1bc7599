#pragma once

#include <memory>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office::kesta {

class frmMisc;

/// One task of the utility window. Its constructor lays out its controls on `panel_`; load() fills them.
class MiscPanel {
public:
    /// The members of pbxMisc.
    enum Index { Inventory, LogExport, Configuration, LoanExport, PrintForms };

    virtual ~MiscPanel() = default;

    /// As the window loads. Unloading the window here keeps it from being shown.
    virtual void load() = 0;

protected:
    /// Gives the window its caption, and the size that the panel fills.
    MiscPanel(frmMisc& window, Index index, std::string_view caption, Twips width, Twips height);

    /// A member of cmdOK, which runs accept() and closes the window unless accept() keeps it open.
    Button& addOK(int index, Design design);
    /// A member of cmdExit, which runs abandon() and closes the window.
    Button& addExit(int index, Rect at);
    /// Answers whether the window may close.
    virtual bool accept() { return true; }
    virtual void abandon() {}

    frmMisc& window_;
    Panel& panel_;
};

/// The utility window: a modal frame around the one panel that FormMode asks for.
class frmMisc : public Window {
public:
    frmMisc();

    ControlArray<Panel> pbxMisc{"pbxMisc"};
    ControlArray<Button> cmdOK{"cmdOK"};
    ControlArray<Button> cmdExit{"cmdExit"};

private:
    std::unique_ptr<MiscPanel> task_;
};

}  // namespace office::kesta
