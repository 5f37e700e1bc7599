#pragma once

#include "kesta/foundation/deal_side.h"
#include "platform/forms/controls.h"

namespace office::kesta {

/// One line of the configuration, which edits the default add-on rows of one side of the deal, a row at a time.
/// Each box stores as it is left.
class AddOnDefaults {
public:
    static void addHeadings(Frame& frame);

    AddOnDefaults(Frame& frame, const DealSide& side);

    void showRow();
    void setVisible(bool visible);

private:
    Design design(const char* name, Twips left, Twips width, Design rest) const;
    DefaultAddOn& chosenRow() const;

    const DealSide& side_;
    const int index_;  ///< In the control arrays: 0 retail, 1 lease.
    Label& lblAdd;
    ComboBox& cboAddNbr;
    TextBox& txtAdd;
    TextBox& txtAddAmt;
    CheckBox& chkAdd;
};

}  // namespace office::kesta
