#pragma once

#include "platform/forms/controls.h"
#include "veq/records/settings.h"
#include "veq/records/windows/vehicle_boxes.h"

namespace office::veq {

/// The record window's third page: what the stock card prints besides the vehicle itself.
class CardPage {
public:
    CardPage(Container& page, VehicleBoxes& boxes);

    void UpdateFields(const Settings& settings);

private:
    VehicleBoxes& boxes_;
    Label& lblDesc3;
    ControlArray<TextBox> txtStkCd{"txtStkCd"};
};

}  // namespace office::veq
