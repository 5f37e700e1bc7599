#pragma once

#include <string>

#include "platform/forms/controls.h"
#include "veq/records/inventory.h"
#include "veq/records/windows/vehicle_boxes.h"

namespace office::veq {

/// The record window's second page: the original cost and the sixteen cost lines, with their account numbers.
class CostPage {
public:
    CostPage(Container& page, VehicleBoxes& boxes);

    /// Rolls the costs up into the invoice on the main page. Only a record that has been changed is rolled up: one that
    /// is merely shown is not written, and keeps its figures.
    void UpdateCost();

    Frame& fraAcct;

private:
    void addHeadings(Container& page);
    void addOriginalCost(Container& page);
    void addCostLine(Container& page, int index);

    VehicleBoxes& boxes_;
    ControlArray<TextBox> txtCostDate{"txtCostDate"};
    ControlArray<TextBox> txtCostDesc{"txtCostDesc"};
    ControlArray<TextBox> txtCost{"txtCost"};
    ControlArray<TextBox> txtCAcct1{"txtCAcct1"};
    ControlArray<TextBox> txtCAcct2{"txtCAcct2"};
    ControlArray<TextBox> txtCPost{"txtCPost"};
};

}  // namespace office::veq
