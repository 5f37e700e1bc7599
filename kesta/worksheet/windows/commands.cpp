#include "kesta/worksheet/windows/commands.h"

#include "kesta/posting/windows/post_deal.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/storage/windows/store_window.h"
#include "kesta/worksheet/command_checks.h"
#include "kesta/worksheet/windows/side_windows.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/system/process.h"

namespace office::kesta {
namespace {

/// Shows the refusal, if there is one.
bool refused(const Refusal& refusal) {
    if (refusal) showMessage({*refusal});
    return refusal.has_value();
}

/// A new deal is a new copy of the program; this one closes only once that is running.
void newDeal(frmKesta& desk) {
    startProgram(".\\KESTA.EXE");
    desk.unload();
}

void recallDeal(frmKesta& desk) {
    showStoreWindow('R');
    if (KSFlags.FormMode == StorRecl::startAfresh) {
        newDeal(desk);
    } else {
        desk.switchScreen(KSFlags.deal.LseMode);
    }
}

void saveDeal(frmKesta& desk) {
    desk.recalculate();
    showStoreWindow('S');
    desk.focusDealScreen();
}

void deleteDeal(frmKesta& desk) {
    showStoreWindow('D');
    desk.focusDealScreen();
}

/// A deal that leaves the desk carries its recap as it stands, whether or not the recap was opened since the deal last
/// changed. On a deal that has not changed, the recap comes out as it was.
void workOutRecap(const frmKesta& desk) {
    Messages messages;
    recapActiveSide(KSFlags.deal, KSFlags.settings, desk.checks(), messages);
    showMessages(messages);
}

void postTrade(frmKesta& desk) {
    desk.recalculate();
    if (!refused(inventoryRefusal())) showMiscWindow('P');
}

void postDeal(frmKesta& desk) {
    desk.recalculate();
    workOutRecap(desk);
    PostDeal();
}

void getVehicle(frmKesta& desk) {
    if (refused(inventoryRefusal())) return;
    showMiscWindow('G');
    desk.showHeadings();
    desk.recalculate();
}

void exportToLog(frmKesta& desk) {
    desk.recalculate();
    if (refused(logExportRefusal(KSFlags.deal))) return;
    workOutRecap(desk);
    showMiscWindow('E');
}

void exportLoan(frmKesta& desk) {
    desk.recalculate();
    if (!refused(loanExportRefusal(KSFlags.deal))) showMiscWindow('N');
}

/// Prices the deal. If that fails the user may still print, and the deal then carries a note of it.
bool fitToPrint(frmKesta& desk) {
    KSFlags.ErrNum = 0;
    desk.recalculate();
    if (KSFlags.ErrNum == 0) return true;

    const std::string question = printDespiteErrorQuestion(KSFlags.ErrNum);
    if (ask({.text = question, .icon = Icon::Critical}, Buttons::YesNo) != Answer::Yes) return false;
    KSFlags.deal.FormsNote = question + " ?  YES";
    return true;
}

/// Starting a form ends the program, so the menu opens only on a deal that is safely stored.
void printForms(frmKesta& desk) {
    StoreClaim claim = desk.claim();
    if (!fitToPrint(desk) || refused(formsRefusal(KSFlags.deal))) return;
    workOutRecap(desk);
    showMiscWindow('F');
    if (KSFlags.deal.DlrIndex == printingCancelled) {
        KSFlags.deal.DlrIndex = noDealerChosen;
    } else if (storeAtOnce(claim)) {
        desk.runFormsMenu();
    }
}

struct Command {
    MenuItem& item;
    const char* trap;
    void (*run)(frmKesta&);
};

}  // namespace

void connectCommands(frmKesta& desk) {
    MenuBar& menus = desk.menus;
    const Command commands[] = {
        {menus.mnuNewDeal, "MENU - NEW DEAL", newDeal},
        {menus.mnuRecall, "MENU - RECALL", recallDeal},
        {menus.mnuSave, "MENU - SAVE", saveDeal},
        {menus.mnuDelete, "MENU - DELETE", deleteDeal},
        {menus.mnuPostTrd, "MENU - POST TRADE", postTrade},
        {menus.mnuPostDeal, "MENU - POST DEAL", postDeal},
        {menus.mnuGetVeq, "MENU - GET VEQ", getVehicle},
        {menus.mnuFinEdit, "MENU - FIN EDIT", [](frmKesta&) { showCompanyWindow(CompanySource::Deal); }},
        {menus.mnuOrvExport, "MENU - ORV EXPORT", exportToLog},
        {menus.mnuPKExpt, "MENU - PK EXPORT", exportLoan},
        {menus.mnuForms, "MENU - FORMS", printForms},
        {menus.mnuExit, "MENU - EXIT", [](frmKesta& window) { window.unload(); }},
        {menus.mnuBuyLease, "MENU - BUY/LEASE", [](frmKesta& window) { window.switchScreen(!KSFlags.deal.LseMode); }},
    };
    for (const Command& command : commands)
        command.item.onClick(command.trap, [&desk, run = command.run] { run(desk); });

    desk.extras.cmdPOInfo.onClick("PO INFO CMD", showPurchaseOrderWindow);
    for (const auto& [index, item] : menus.mnuTool) {
        item.onClick("MENU - TOOL", [&desk, mode = tools[index].mode] {
            desk.recalculate();
            showToolsWindow(mode);
            desk.focusDealScreen();
        });
    }
    for (const auto& [index, item] : menus.mnuHelpItem) {
        item.onClick("MENU - HELP ITEM", [&desk, topic = helpItems[index].topic] {
            desk.recalculate();
            showHelpWindow(topic);
        });
    }
}

}  // namespace office::kesta
