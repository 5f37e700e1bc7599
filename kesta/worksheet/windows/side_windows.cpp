#include "kesta/worksheet/windows/side_windows.h"

#include "common/windows/help_window.h"
#include "kesta/forms/tools/windows/tools_window.h"
#include "kesta/forms/windows/forms_menu.h"
#include "kesta/forms/windows/purchase_order_window.h"
#include "kesta/misc/windows/misc_window.h"
#include "kesta/recap/windows/recap_window.h"
#include "kesta/storage/windows/store_window.h"
#include "kesta/tabs/windows/balloon_window.h"
#include "kesta/tabs/windows/company_window.h"
#include "kesta/worksheet/windows/ks_flags.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {

void showStoreWindow(char mode) {
    KSFlags.FormMode = mode;
    StorRecl().showModal();
}

void showMiscWindow(char mode) {
    KSFlags.FormMode = mode;
    frmMisc().showModal();
}

void showRecap() {
    // The recap's own boxes pass on the key that opens it.
    if (!loadedWindow<frmRecap>()) frmRecap(worksheet()).showModal();
}

void showToolsWindow(char mode) {
    KSFlags.FormMode = mode;
    frmTools().showModal();
}

void showFormsMenu() {
    frmMenu(worksheet()).showModal();
}

void showPurchaseOrderWindow() {
    frmPOInfo().showModal();
}

void showCompanyWindow(CompanySource source) {
    frmFinCo(source).showModal();
}

void showBalloonWindow() {
    frmBLN().showModal();
}

void showHelpWindow(std::string_view topic) {
    frmHelp(Program::Kesta, topic, worksheet().height()).showModal();
}

}  // namespace office::kesta
