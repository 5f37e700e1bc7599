#pragma once

#include "kesta/tabs/windows/side_tab.h"

namespace office::kesta {

/// The customer's own car insurance. Its texts have no place in the deal: they are stored and printed from the boxes.
class CarInsuranceTab : public SideTab {
public:
    CarInsuranceTab(TabPage& page, BoxScheme& scheme);

    Control& firstField() override { return txtCarIns[0]; }
    void offerZipExtension(bool offered);

    ControlArray<TextBox> txtCarIns{"txtCarIns"};

private:
    ControlArray<Label> lblIScn{"lblIScn"};
};

}  // namespace office::kesta
