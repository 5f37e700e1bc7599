#pragma once

#include "kesta/posting/windows/transfer_panel.h"

namespace office::kesta {

/// Adds one of the open deal's trades to the inventory, with a price and an invoice amount.
class PostTradePanel : public TransferPanel {
public:
    explicit PostTradePanel(frmMisc& window);

private:
    void cmdPost_Click();

    ControlArray<OptionButton> optPost{"optPost"};
    ControlArray<Label> lblPost{"lblPost"};
    ControlArray<TextBox> txtPost{"txtPost"};
};

}  // namespace office::kesta
