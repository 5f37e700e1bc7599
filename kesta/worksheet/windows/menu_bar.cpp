#include "kesta/worksheet/windows/menu_bar.h"

#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

/// Whether this build offers to post deals to the dealer-management system.
constexpr bool postingOffered = false;

MenuItem& item(Container& menu, const char* name, const char* caption, const char* shortcut = "") {
    return menu.add<MenuItem>({.name = name, .text = caption, .shortcut = shortcut});
}

}  // namespace

MenuBar::MenuBar(Window& window)
    : mnuFile(item(window, "mnuFile", "&File")),
      mnuNewDeal(item(mnuFile, "mnuNewDeal", "&New Deal", "Ctrl+N")),
      mnuRecall(item(mnuFile, "mnuRecall", "&Recall Deal", "Ctrl+R")),
      mnuSave(item(mnuFile, "mnuSave", "&Save Deal", "F6")),
      mnuDelete(item(mnuFile, "mnuDelete", "&Delete Deal", "Ctrl+D")),
      mnuPostTrd(item(mnuFile, "mnuPostTrd", "&Post Trade to Inventory", "Ctrl+P")),
      mnuPostDeal(item(mnuFile, "mnuPostDeal", "&Post Deal to Autosoft")),
      mnuGetVeq(item(mnuFile, "mnuGetVeq", "&Get Vehicle From Inventory", "F9")),
      mnuFinEdit(item(mnuFile, "mnuFinEdit", "Edit &Current Finance Company")),
      mnuOrvExport(item(mnuFile, "mnuOrvExport", "&Export to ORV", "Ctrl+E")),
      mnuPKExpt(item(mnuFile, "mnuPKExpt", "Export to &Pelmark", "Ctrl+T")),
      mnuForms(item(mnuFile, "mnuForms", "&Forms Menu", "Ctrl+F")),
      mnuExit(item(mnuFile, "mnuExit", "E&xit", "Ctrl+X")),
      mnuTools(item(window, "mnuTools", "&Tools")),
      mnuBuyLease(item(window, "mnuBuyLease", "To &Lease Screen")),
      mnuLseOptions(item(window, "mnuLseOptions", "&Options")),
      mnuHelp(item(window, "mnuHelp", "&Help")) {
    for (int index = 0; const Tool& tool : tools) mnuTool.add(mnuTools, index++, {.text = tool.caption});
    for (int index = 0; const HelpItem& help : helpItems) mnuHelpItem.add(mnuHelp, index++, {.text = help.caption});

    mnuPostDeal.setVisible(postingOffered);
    mnuPKExpt.setVisible(false);
    mnuBuyLease.setVisible(false);
    followScreen();
}

void MenuBar::FullMenu(bool full) {
    for (MenuItem* command : {&mnuBuyLease, &mnuNewDeal, &mnuSave, &mnuRecall, &mnuDelete, &mnuForms, &mnuGetVeq,
                              &mnuPostTrd, &mnuTools, &mnuOrvExport, &mnuFinEdit, &mnuLseOptions}) {
        command->setEnabled(full);
    }
}

void MenuBar::followScreen() {
    const bool lease = KSFlags.deal.LseMode;
    mnuBuyLease.setText(lease ? "To &Deal Screen" : "To &Lease Screen");
    mnuLseOptions.setVisible(lease);
    mnuHelpItem[balloonHelpItem].setVisible(!lease && KSFlags.settings.OptBalloon);
    mnuHelpItem[leaseHelpItem].setVisible(lease);
}

}  // namespace office::kesta
