#pragma once

#include <vector>

#include "common/windows/record_editor.h"
#include "platform/forms/window.h"
#include "veq/records/windows/card_page.h"
#include "veq/records/windows/cost_page.h"
#include "veq/records/windows/main_page.h"
#include "veq/records/windows/record_menus.h"
#include "veq/records/windows/vehicle_boxes.h"

namespace office::veq {

/// The inventory's main window: one vehicle at a time, on three pages. The exchange and report commands hang their
/// handlers on its menus, and work through its public members.
class frmRec : public Window {
    /// The pages' controls keep their lefts on a wide screen, so they lie on sheets that are centred.
    std::vector<Panel*> sheets_;

public:
    frmRec();

    /// Writes a changed record, and then keeps the user from changing, adding or deleting any.
    void setReadOnly(bool readOnly);

    RecordMenus menus{*this};
    TabControl& tabVeq;
    VehicleBoxes boxes;
    MainPage mainPage;
    DataControl& dtaVeqData = mainPage.dtaVeqData;
    RecordEditor editor;

private:
    enum class Page { Main, Cost, StockCard };

    Page page() const { return static_cast<Page>(tabVeq.tab()); }
    Panel& addPage(const char* caption);
    void connectRecordCommands();
    void connectBoxes();
    void connectMenus();

    void Form_Load();
    void Form_Resize();
    void Form_Unload(bool keep);
    void AdjToScreen();

    void tabVeq_GotFocus();
    void dtaVeqData_Validate(DataAction action);
    void cmdSave_Click();
    void mnuFindRecord_Click();
    void mnuRebuild_Click();
    void fillDateIn();

    void SpecialKeys(Key& key);
    void UpdateMenu();
    void UpdateFields();
    void UpdateCost();

    CostPage costPage_;
    CardPage cardPage_;
};

}  // namespace office::veq
