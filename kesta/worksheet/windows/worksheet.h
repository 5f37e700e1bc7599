#pragma once

#include <string>

#include "kesta/storage/deal_status.h"
#include "kesta/storage/store_claim.h"
#include "kesta/tabs/windows/car_insurance_tab.h"
#include "kesta/tabs/windows/customer_tab.h"
#include "kesta/tabs/windows/extras_tab.h"
#include "kesta/tabs/windows/vehicle_tab.h"
#include "kesta/worksheet/windows/fee_options.h"
#include "kesta/worksheet/windows/lease_screen.h"
#include "kesta/worksheet/windows/menu_bar.h"
#include "kesta/worksheet/windows/retail_screen.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// The deal desk's main window: six tabs and the menus. The program ends when it unloads.
class frmKesta : public Window {
    BoxScheme scheme_;

public:
    enum Tab { DealTab, ExtrasPage, CustomerPage, SalePage, TradePage, CarInsurancePage };

    /// The tag while the forms menu is still to be opened, and once that menu has started a form.
    static constexpr char menuTag[] = "MENU";
    static constexpr char exitTag[] = "EXIT";

    explicit frmKesta(std::string commandLine);

    /// The retail or the lease screen, whichever the deal is on.
    DealScreen& dealScreen();
    void recalculate() { dealScreen().recalculate(); }
    void focusDealScreen() { dealScreen().salesperson.setFocus(); }
    /// Makes the deal a lease or a retail deal, brings up that screen and prices it.
    void switchScreen(bool toLease);

    DealChecks checks() const;
    /// Fills both deal screens, the fee options and the side tabs from the deal and `checks`, as after a recall.
    /// No handler runs and nothing is priced. The car-insurance boxes have no place in the deal and stay as they are.
    void showDeal(const DealChecks& checks);
    /// Shows the deal's stock number, buyer and status letters on both deal screens.
    void showHeadings();
    /// Gives the deal and its own file the status, and shows it. Raises when the file cannot be renamed.
    void markDeal(DealStatus status);
    /// The deal's file as the desk last stored, recalled or renamed it. lblStock shows its path.
    const KeptFile& ownFile() const { return ownFile_; }
    /// Makes `file` the desk's own, as stored, recalled or renamed just now.
    void takeFile(KeptFile file);
    /// What a command that stores the deal starts from: the desk's own file, and the desk's way of asking before
    /// another deal's file goes. The command gives the file that it stored back to takeFile.
    StoreClaim claim() const;
    /// Shows the forms menu, and closes the desk if that has started a form.
    void runFormsMenu();

    MenuBar menus;
    TabControl& KSTab;
    /// Hidden: shows the path of the desk's own file, once the deal has been stored or recalled.
    Label& lblStock;
    RetailScreen retail;
    LeaseScreen lease;
    FeeOptions feeOptions;
    ExtrasTab extras;
    CustomerTab customer;
    VehicleTab sale;
    VehicleTab trade;
    CarInsuranceTab carInsurance;

private:
    std::array<SideTab*, 5> sideTabs() { return {&extras, &customer, &sale, &trade, &carInsurance}; }

    void Form_Load();
    void AdjToScreen();
    void showSettings();
    void openRequestedDeal();
    void Form_Resize();
    void KSTab_Click();
    void focusTab();
    void showDealPanel();
    void enterRetailSalesperson();

    std::string commandLine_;
    KeptFile ownFile_;
};

/// The running deal desk's worksheet. Raises when there is none.
frmKesta& worksheet();

/// Starts the deal desk on a blank deal, or on the one that the command line names.
void Main(std::string commandLine);

}  // namespace office::kesta
