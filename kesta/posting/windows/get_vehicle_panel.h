#pragma once

#include "kesta/posting/windows/transfer_panel.h"
#include "platform/database/selection.h"

namespace office::kesta {

/// Finds a vehicle in the inventory and copies it into the open deal. The stock number on show is all that is
/// remembered between commands, so the inventory may change meanwhile.
class GetVehiclePanel : public TransferPanel {
public:
    explicit GetVehiclePanel(frmMisc& window);

private:
    void layOutResult();
    void cmdFind_Click();
    void step(Direction direction, Button& pressed, Button& opposite);
    bool accept() override;
    void VeqOK();

    Frame& fraGet;
    TextBox& txtStkNbr;
    Button& cmdFind;
    Button& cmdPrevious;
    Button& cmdNext;
    ControlArray<Label> lblStkFound{"lblStkFound"};
    ControlArray<OptionButton> optVeqTo{"optVeqTo"};
};

}  // namespace office::kesta
