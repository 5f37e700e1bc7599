#include "kesta/misc/windows/misc_window.h"

#include "kesta/misc/windows/configuration_panel.h"
#include "kesta/misc/windows/print_forms_panel.h"
#include "kesta/posting/windows/export_panels.h"
#include "kesta/posting/windows/get_vehicle_panel.h"
#include "kesta/posting/windows/post_trade_panel.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

std::unique_ptr<MiscPanel> panelFor(char mode, frmMisc& window) {
    switch (mode) {
        case 'I': return std::make_unique<ConfigurationPanel>(window);
        case 'F': return std::make_unique<PrintFormsPanel>(window);
        case 'G': return std::make_unique<GetVehiclePanel>(window);
        case 'P': return std::make_unique<PostTradePanel>(window);
        case 'E': return std::make_unique<LogExportPanel>(window);
        case 'N': return std::make_unique<LoanExportPanel>(window);
        default: return nullptr;
    }
}

}  // namespace

MiscPanel::MiscPanel(frmMisc& window, Index index, std::string_view caption, Twips width, Twips height)
    : window_(window), panel_(window.pbxMisc.add(window, index, {.at = {0, 0, width, height}})) {
    window.setText(caption);
    window.setClientSize(width, height);
    panel_.onClick("MISC PBX", [this] { passFocusOn(panel_); });
}

Button& MiscPanel::addOK(int index, Design design) {
    design.text = "&OK";
    Button& button = window_.cmdOK.add(panel_, index, design);
    button.onClick("MISC - OK CMD", [this] {
        if (accept()) window_.unload();
    });
    return button;
}

Button& MiscPanel::addExit(int index, Rect at) {
    Button& button = window_.cmdExit.add(panel_, index, {.at = at, .text = "E&XIT"});
    button.onClick("MISC - EXIT CMD", [this] {
        abandon();
        window_.unload();
    });
    return button;
}

frmMisc::frmMisc() : Window({.name = "frmMisc"}) {
    task_ = panelFor(KSFlags.FormMode, *this);
    onLoad("MISC - FORM LOAD", [this] { task_ ? task_->load() : unload(); });
}

}  // namespace office::kesta
