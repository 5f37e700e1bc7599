#include "kesta/recap/windows/recap_window.h"

#include <algorithm>

namespace office::kesta {

frmRecap::frmRecap(frmKesta& desk)
    : Window({.name = "frmRecap", .text = "RECAP SCREEN"}),
      desk_(desk),
      retail_(*this, retailPanelPlan, desk),
      lease_(*this, leasePanelPlan, desk) {
    MenuItem& mnuFile = add<MenuItem>({.name = "mnuFile", .text = "&File"});
    MenuItem& mnuExit = mnuFile.add<MenuItem>({.name = "mnuExit", .text = "E&xit"});
    add<MenuItem>({.name = "mnuHelp", .text = "&Help"});
    setClientSize(9480, 5790);

    mnuExit.onClick("RECAP MENU EXIT", [this] { unload(); });
    onLoad("RECAP FORM LOAD", [this] { Form_Load(); });
    onActivate("RECAP FORM LOAD", [this] { activePanel().open(); });
    onResize("", [this] { Form_Resize(); });
    onUnload("RECAP FORM UNLOAD", [this] { activePanel().storeCalcFlags(); });
}

RecapPanel& frmRecap::activePanel() {
    return KSFlags.deal.LseMode ? lease_ : retail_;
}

/// Covers most of the worksheet. The margins are those of a 9600 by 7200 screen, in proportion.
void frmRecap::Form_Load() {
    move({.left = 0,
          .top = screen().height * 200 / 7200,
          .width = toLong(screen().width - screen().width / 9600.0 * 30),
          .height = desk_.height() - 405});
    AdjToScreen();
}

void frmRecap::Form_Resize() {
    for (const RecapPanel* side : {&retail_, &lease_})
        side->panel().resize(std::max(width() - 70, 0), std::max(height() - 790, 0));
}

void frmRecap::AdjToScreen() {
    WindowScaler(*this).AdjToScreen({
        .areas = {retail_.scaledArea(), lease_.scaledArea()},
        .sizeRule = enlargeShortControls,
        .after =
            [this] {
                retail_.closeUp();
                lease_.closeUp();
            },
    });
}

}  // namespace office::kesta
