#include "common/windows/window_scaler.h"
#include "kesta/foundation/initialize.h"
#include "kesta/misc/printer_choice.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/start_up.h"
#include "kesta/worksheet/windows/list_loaders.h"
#include "kesta/worksheet/windows/offered_fields.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

constexpr Twips lessorListWidth = 4440;

/// Leaves room for a task bar, which takes 345 twips of a screen 7200 high.
Twips heightOn(Screen screen) {
    return screen.height - screen.height * 345 / 7200;
}

void showDefaults(const ControlArray<TextBox>& boxes, std::span<const std::string> defaults) {
    for (const auto& [index, box] : boxes) {
        if (!defaults[index].empty()) box.setText(defaults[index]);
    }
}

}  // namespace

void Main(std::string commandLine) {
    recordErrorsWith([](int number) { KSFlags.ErrNum = number; });
    trapped("MAIN", [&] {
        Messages messages;
        SetDealerInfo(ownDealer, KSFlags.dealer, messages);
        showMessages(messages);
        theWindow<frmKesta>(std::move(commandLine)).show();
    });
}

void frmKesta::Form_Load() {
    move({0, 0, screen().width, heightOn(screen())});
    AdjToScreen();
    lease.company.list.setWidth(lessorListWidth);
    setText("KESTA - " + KSFlags.dealer.DlrName + " " + KSFlags.dealer.DlrPhone + blanks(15) + VerText);

    startBlankDeal(KSFlags.deal);
    retail.showEntry(retail_box::Term);
    retail.showEntry(retail_box::DealDate);
    retail.lblFPDate.setText(KSFlags.deal.RunDate);
    showHeadings();

    showSettings();
    loadLists(*this);
    showOfferedFields();
    openRequestedDeal();
}

void frmKesta::AdjToScreen() {
    WindowScaler(*this).AdjToScreen({
        .areas = {{retail.layoutCode(), retail.panel},
                  {lease.layoutCode(), lease.panel},
                  {"B:", retail.fraBln},
                  {.code = SideTab::layoutCode, .container = KSTab, .topOnly = true}},
        .sizeRule = enlargeSerifControls,
        .before = [this] { retail.enlargeBalloonFrame(); },
        .after = [this] { customer.placeRules(); },
    });
    retail.closeUp();
    lease.closeUp();
}

void frmKesta::showSettings() {
    Messages messages;
    const StartingScreen start = Initialize(KSFlags.deal, KSFlags.settings, messages);
    UpdateExtras(KSFlags.deal, KSFlags.settings);
    // The default costs count in a deal that is stored or exported before its recap was ever opened.
    if (start.settingsFound) RecapCalc(KSFlags.deal, KSFlags.settings, checks(), messages);

    showDefaults(retail.txtDeal, start.txtDeal);
    showDefaults(lease.txtLease, start.txtLease);
    if (start.txtPIDesc) retail.txtPIDesc.setText(*start.txtPIDesc);
    for (int set = 0; const std::string& title : start.lblSVTitle) extras.lblSVTitle[set++].setText(title);
    sale.pageButton.setVisible(KSFlags.settings.OptVehSale2);
    menus.mnuBuyLease.setVisible(KSFlags.settings.OptLseStd);
    menus.mnuPKExpt.setVisible(KSFlags.settings.OptPKExpt);
    showMessages(messages);
}

void frmKesta::openRequestedDeal() {
    const StartRequest request = parseCommandLine(commandLine_);
    if (request.dealFile.empty() || !RecallDeal(request.dealFile)) return;
    takePrinterOfDeal(KSFlags.settings, KSFlags.deal);
    if (request.opensFormsMenu) setTag(menuTag);
}

}  // namespace office::kesta
