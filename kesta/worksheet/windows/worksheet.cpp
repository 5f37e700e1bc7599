#include "kesta/worksheet/windows/worksheet.h"

#include "kesta/posting/log_export.h"
#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/windows/commands.h"
#include "kesta/worksheet/windows/side_windows.h"

namespace office::kesta {
namespace {

constexpr char retailCaption[] = "&Deal Screen";
constexpr char leaseCaption[] = "&Lease Screen";
constexpr Twips smallestResizedHeight = 6001;

}  // namespace

frmKesta::frmKesta(std::string commandLine)
    : Window({.name = "frmKesta", .at = {0, 0, 9600, 6855}}),
      menus(*this),
      KSTab(add<TabControl>({.name = "KSTab", .at = {0, 0, 9480, 6160}, .tag = "H#6160W#9480", .tabStop = false})),
      lblStock(add<Label>({.name = "lblStock", .visible = false})),
      retail(KSTab.addPage(retailCaption), scheme_),
      lease(KSTab.page(DealTab), scheme_),
      feeOptions(menus.mnuLseOptions, lease),
      extras(KSTab.addPage("&Extras Screen"), scheme_),
      customer(KSTab.addPage("&Customer Screen"), scheme_),
      sale(KSTab.addPage("&Veh. Sale Screen"), scheme_, VehicleTab::Sale),
      trade(KSTab.addPage("Trade &Screen"), scheme_, VehicleTab::Trade),
      carInsurance(KSTab.addPage("Veh. &Ins. Screen"), scheme_),
      commandLine_(std::move(commandLine)) {
    onLoad("KESTA FORM LOAD", [this] { Form_Load(); });
    onResize("", [this] { Form_Resize(); });
    // Ctrl+F1 may close the desk from under one of its dialogs.
    onUnload("", [this] { unloadOthers(); });
    KSTab.onClick("KS TAB CTRL", [this] { KSTab_Click(); });
    KSTab.onGotFocus("KS TAB CTRL", [this] { focusTab(); });
    for (Panel* panel : {&retail.panel, &lease.panel}) panel->onGotFocus("", [this] { focusDealScreen(); });
    retail.salesperson.onGotFocus("SALESPERSON", [this] { enterRetailSalesperson(); });
    connectCommands(*this);
}

DealScreen& frmKesta::dealScreen() {
    if (KSFlags.deal.LseMode) return lease;
    return retail;
}

void frmKesta::Form_Resize() {
    if (height() < smallestResizedHeight) return;
    KSTab.resize(clientWidth(), clientHeight());
    for (Panel* panel : {&retail.panel, &lease.panel}) panel->resize(KSTab.width() - 45, KSTab.height() - 420);
    for (SideTab* tab : sideTabs()) tab->centreOn(KSTab);
}

void frmKesta::KSTab_Click() {
    menus.FullMenu(KSTab.tab() == DealTab);
    if (KSTab.tab() == DealTab) {
        showDealPanel();
        recalculate();
    } else {
        sideTabs().at(KSTab.tab() - 1)->open();
    }
    focusTab();
}

void frmKesta::focusTab() {
    if (KSTab.tab() == DealTab) {
        focusDealScreen();
    } else {
        sideTabs().at(KSTab.tab() - 1)->firstField().setFocus();
    }
}

void frmKesta::showDealPanel() {
    const bool onLease = KSFlags.deal.LseMode;
    dealScreen().panel.setVisible(true);
    (onLease ? retail.panel : lease.panel).setVisible(false);
    showHeadings();
}

void frmKesta::switchScreen(bool toLease) {
    Deal& deal = KSFlags.deal;
    deal.LseMode = toLease;
    deal.FinMode = !toLease;
    // Both sides write these months and miles, and the contract must get those of its own side.
    chooseServiceTerms(deal.*activeSide(deal).SrvTerms, deal, activeSide(deal));

    showDealPanel();
    KSTab.page(DealTab).setText(toLease ? leaseCaption : retailCaption);
    menus.followScreen();
    if (toLease) lease.takeOver();
    recalculate();
    focusDealScreen();
}

/// The first focus finishes what the command line asked for.
void frmKesta::enterRetailSalesperson() {
    if (tag() == menuTag) {
        setTag("");
        Messages messages;
        SetDealerInfo(KSFlags.deal.DlrIndex, KSFlags.dealer, messages);
        showMessages(messages);
        runFormsMenu();
    }
    if (loaded() && KSFlags.deal.LseMode && !lease.panel.visible()) switchScreen(true);
}

void frmKesta::runFormsMenu() {
    showFormsMenu();
    if (tag() != exitTag) return;
    setTag("");
    unload();
}

DealChecks frmKesta::checks() const {
    DealChecks checks;
    retail.readChecks(checks);
    lease.readChecks(checks);
    return checks;
}

void frmKesta::showDeal(const DealChecks& checks) {
    retail.showDeal(checks);
    lease.showDeal(checks);
    feeOptions.UpdateFeeCaps();
    extras.FillExtras();
    extras.UpdatePFC();
    customer.UpdateCustomer();
    sale.showVehicle(1);
    trade.showVehicle(1);
}

void frmKesta::showHeadings() {
    retail.showHeading();
    lease.showHeading();
}

void frmKesta::markDeal(DealStatus status) {
    KeptFile own = ownFile_;
    SkippedSteps steps;
    steps.attempt([&] { kesta::markDeal(KSFlags.deal, status, own); });
    takeFile(std::move(own));
    showHeadings();
    steps.raiseLastFailure();
}

void frmKesta::takeFile(KeptFile file) {
    ownFile_ = std::move(file);
    lblStock.setText(ownFile_.path);
}

StoreClaim frmKesta::claim() const {
    const StoreQuestions questions = {
        .isLogged = [](std::string_view stockNumber) { return isLogged(stockNumber); },
        .agrees =
            [](const Message& question, bool noByDefault) {
                const auto preferred = noByDefault ? std::optional(Answer::No) : std::nullopt;
                return ask(question, Buttons::YesNo, preferred) == Answer::Yes;
            },
    };
    return {ownFile_, questions};
}

frmKesta& worksheet() {
    auto* desk = loadedWindow<frmKesta>();
    if (desk == nullptr) throw RuntimeError(ErrorCode::Internal, "the worksheet is closed");
    return *desk;
}

DealChecks worksheetChecks() {
    return worksheet().checks();
}

}  // namespace office::kesta
