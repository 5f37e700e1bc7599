#include "kesta/worksheet/windows/special_keys.h"

#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/start_up.h"
#include "kesta/worksheet/windows/side_windows.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/system/process.h"

namespace office::kesta {
namespace {

/// The editor starts the desk again on the deal's file, so a deal with a stock number is stored there first, as for
/// the forms. The desk closes only once the editor is running.
void handOverToListEditor(frmKesta& desk) {
    if (!isBlank(KSFlags.deal.Sale1.StkNbr)) {
        StoreClaim claim = desk.claim();
        desk.recalculate();
        if (!storeAtOnce(claim)) return;
    }
    startProgram(".\\Dornel",
                 listEditorArgument(KSFlags.deal.Sale1.StkNbr, desk.ownFile().path, KSFlags.dealer.DlrName));
    desk.unload();
}

void openRecap(frmKesta& desk) {
    desk.recalculate();
    showRecap();
}

void openConfiguration(frmKesta& desk) {
    desk.recalculate();
    showMiscWindow('I');
}

using Command = void (*)(frmKesta&);

Command commandOf(const Key& key, const frmKesta& desk) {
    const bool ctrl = (key.shift & keys::ctrl) != 0;
    const bool alt = (key.shift & keys::alt) != 0;
    const bool dealScreenActive = KSFlags.deal.FinMode || KSFlags.deal.LseMode;

    if (key.code == keys::function(1)) return ctrl && dealScreenActive ? handOverToListEditor : nullptr;
    if (!alt) return nullptr;
    if (ctrl) return dealScreenActive ? openConfiguration : nullptr;
    return desk.KSTab.tab() == frmKesta::DealTab ? openRecap : nullptr;
}

}  // namespace

void SpecialKeys(Key& key) {
    if (key.code != keys::function(1) && key.code != keys::equals) {
        if (key.shift != 0) key.cancel();
        return;
    }
    frmKesta& desk = worksheet();
    if (const Command command = commandOf(key, desk)) {
        key = {};
        leaveFocusedControl();
        trapped("SPECIAL KEYS", [&] { command(desk); });
    }
}

}  // namespace office::kesta
