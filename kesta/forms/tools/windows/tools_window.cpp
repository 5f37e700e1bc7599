#include "kesta/forms/tools/windows/tools_window.h"

namespace office::kesta {
namespace {

std::unique_ptr<DeskTool> makeTool(char mode, Window& window) {
    switch (mode) {
        case 'D': return makeDisclosureTool(window);
        case 'G': return makeGasMileageTool(window);
        case 'T': return makeTimeValueTool(window);
        case 'C': return makeCentsPerDayTool(window);
        case 'R': return makeRollTool(window);
        case 'M': return makeMortgageTool(window);
        default: return nullptr;
    }
}

}  // namespace

frmTools::frmTools()
    : Window({.name = "frmTools", .at = {0, 0, 4800, 4200}, .text = "TOOLS"}),
      tool_(makeTool(KSFlags.FormMode, *this)) {
    if (tool_) onLoad("TOOLS FORM LOAD", [this] { Form_Load(); });
}

/// The figures come last, so that one which cannot be shown still leaves a window that can be used.
void frmTools::Form_Load() {
    tool_->fitScreen();
    centre();
    tool_->takeFocus();
    tool_->fill();
}

}  // namespace office::kesta
