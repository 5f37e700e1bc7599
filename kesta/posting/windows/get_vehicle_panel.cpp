#include "kesta/posting/windows/get_vehicle_panel.h"

#include "kesta/posting/inventory_link.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

struct Target {
    VehicleSlot Deal::*slot;
    const char* caption;
    const char* tip;
};

constexpr Target targets[] = {
    {&Deal::Sale1, "Sale 1", "Loads Inventory Vehicle into Sale if Checked"},
    {&Deal::Sale2, "Sale 2", "Loads Inventory Vehicle into Sale 2 if Checked"},
    {&Deal::Trd1, "Trade 1", "Loads Inventory Vehilce into Trade 1 if Checked"},
    {&Deal::Trd2, "Trade 2", "Loads Inventory Vehicle into Trade 2 if Checked"},
};

/// The members of lblStkFound.
enum { FoundCaption, FoundNumber };

// The search stands on the left of the frame, and the targets on its right.
constexpr Twips searchLeft = 180;
constexpr Twips searchWidth = 2100;
constexpr Twips secondButtonLeft = 1290;
constexpr Twips buttonWidth = 990;
constexpr Twips targetLeft = 2640;
constexpr Twips targetWidth = 1020;

}  // namespace

GetVehiclePanel::GetVehiclePanel(frmMisc& window)
    : TransferPanel(window, Inventory, "GET VEHICLE FROM INVENTORY", 4020, 2900),
      fraGet(panel_.add<Frame>({.name = "fraGet", .at = {120, 90, 3780, 2250}})),
      txtStkNbr(fraGet.add<TextBox>(
          {.name = "txtStkNbr", .at = {searchLeft, 480, buttonWidth, 300}, .tip = "Enter Stock Number To Find"})),
      cmdFind(fraGet.add<Button>({.name = "cmdFind",
                                  .at = {secondButtonLeft, 480, buttonWidth, 300},
                                  .text = "&Find",
                                  .tip = "Find Stock # Entered Above",
                                  .isDefault = true})),
      cmdPrevious(fraGet.add<Button>({.name = "cmdPrevious",
                                      .at = {searchLeft, 1740, buttonWidth, 300},
                                      .text = "&Previous",
                                      .tip = "Move to Previous Stock #",
                                      .enabled = false})),
      cmdNext(fraGet.add<Button>({.name = "cmdNext",
                                  .at = {secondButtonLeft, 1740, buttonWidth, 300},
                                  .text = "&Next",
                                  .tip = "Move to Next Stock #",
                                  .enabled = false})) {
    fraGet.add<Label>({.name = "lblStkNbr", .at = {searchLeft, 240, searchWidth, 210}, .text = "Stock Number"});
    layOutResult();
    addOK(InventoryButtons, {.at = acceptPlace(), .tip = "Accept Selected Vehicle"});
    addExitButton(InventoryButtons, "Exit Without Pulling from Veq.");

    cmdFind.onClick("MISC - FIND CMD", [this] { cmdFind_Click(); });
    cmdPrevious.onClick("MISC - PREVIOUS CMD", [this] { step(Direction::Descending, cmdPrevious, cmdNext); });
    cmdNext.onClick("MISC - NEXT CMD", [this] { step(Direction::Ascending, cmdNext, cmdPrevious); });
}

void GetVehiclePanel::layOutResult() {
    lblStkFound.add(fraGet, FoundCaption, {.at = {searchLeft, 1080, searchWidth, 210}, .text = "Stock # Found"});
    lblStkFound.add(fraGet, FoundNumber,
                    {.at = {searchLeft, 1320, searchWidth, 300},
                     .tip = "Shows  Stock Found",
                     .font = {.bold = true},
                     .align = Align::Centre,
                     .border = true});

    fraGet.add<Label>({.name = "Label12",
                       .at = {targetLeft, 240, targetWidth, 210},
                       .text = "Load Into",
                       .tip = "Select Vehicle Screen to load Inventory into"});
    for (int index = 0; const Target& target : targets) {
        optVeqTo.add(fraGet, index,
                     {.at = {targetLeft, 480 + index * 420, targetWidth, 300},
                      .text = target.caption,
                      .tip = target.tip,
                      .checked = target.slot == &Deal::Sale1});
        ++index;
    }
}

/// The first vehicle found ends the searching; from then on the user can only step.
void GetVehiclePanel::cmdFind_Click() {
    if (isBlank(txtStkNbr.text())) {
        txtStkNbr.setFocus();
        return;
    }
    const auto found = findStockNumber(txtStkNbr.text());
    if (!found) return;

    lblStkFound[FoundNumber].setText(*found);
    txtStkNbr.setEnabled(false);
    cmdFind.setEnabled(false);
    cmdFind.setDefault(false);
    cmdPrevious.setEnabled(true);
    cmdNext.setEnabled(true);
    window_.cmdOK[InventoryButtons].setDefault(true);
    window_.cmdOK[InventoryButtons].setFocus();
}

void GetVehiclePanel::step(Direction direction, Button& pressed, Button& opposite) {
    opposite.setEnabled(true);
    if (const auto reached = stepStockNumber(lblStkFound[FoundNumber].text(), direction)) {
        lblStkFound[FoundNumber].setText(reached->stockNumber);
        pressed.setEnabled(!reached->atEnd);
    }
    window_.cmdOK[InventoryButtons].setFocus();
}

/// Only a vehicle that the user has been shown is copied.
bool GetVehiclePanel::accept() {
    if (!lblStkFound[FoundNumber].text().empty()) trapped("MISC - VEQ OK", [this] { VeqOK(); });
    return true;
}

void GetVehiclePanel::VeqOK() {
    auto slot = &Deal::Sale1;
    for (const auto& [index, option] : optVeqTo) {
        if (option.checked()) slot = targets[index].slot;
    }
    takeVehicle(lblStkFound[FoundNumber].text(), KSFlags.deal, slot);
    if (slot != &Deal::Sale1) return;

    frmKesta& desk = worksheet();
    desk.retail.showEntry(retail_box::CashPrice);
    desk.lease.showEntry(lease_box::CapCost);
    // The list editor is told from this tab whether the deal has a stock number.
    desk.sale.showVehicle(1);
}

}  // namespace office::kesta
