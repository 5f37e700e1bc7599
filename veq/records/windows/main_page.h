#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"
#include "veq/records/settings.h"
#include "veq/records/windows/page_design.h"
#include "veq/records/windows/vehicle_boxes.h"

namespace office::veq {

/// The record window's first page: the vehicle itself, the record bar and buttons, and the progress display.
class MainPage {
public:
    MainPage(Container& page, VehicleBoxes& boxes);

    void UpdateFields(const Settings& settings);

    ComboBox& cboStatus;
    DataControl& dtaVeqData;
    Button& cmdAdd;
    Button& cmdDelete;
    Button& cmdFind;
    Button& cmdSave;
    Button& cmdCancel;

    /// Hidden until an import or export shows it.
    Frame& fraPrgBox;
    Label& lblPrgBox;
    ProgressBar& PrgBox;
    Label& lblPercent;

private:
    void addBox(Container& page, const BoxDesign& box);
    void addEngineDisplay(Container& page, ControlArray<Label>& labels, const char* caption, const char* field,
                          Twips top);
    void cboStatus_KeyPress(int& keyAscii);
    void showDifference();

    VehicleBoxes& boxes_;
    ControlArray<TextBox> txtVeq{"txtVeq"};
    ControlArray<Label> lblVeqEng{"lblVeqEng"};
    ControlArray<Label> lblVeqTrans{"lblVeqTrans"};
};

}  // namespace office::veq
