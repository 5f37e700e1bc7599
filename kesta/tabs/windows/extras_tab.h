#pragma once

#include "kesta/tabs/windows/side_tab.h"

namespace office::kesta {

/// The add-on rows, GAP and the loan processing fee, with the special verbiage beside them. The same boxes serve the
/// retail deal and the lease; member i of each array is row i + 1.
class ExtrasTab : public SideTab {
public:
    ExtrasTab(TabPage& page, BoxScheme& scheme);

    void open() override { FillExtras(); }
    Control& firstField() override;

    /// Shows the rows of the side that the deal is on.
    void FillExtras();
    /// Shows the loan processing fee if the finance company charges one, and drops it otherwise.
    void UpdatePFC();

    Label& lblGAPIns;
    TextBox& txtGAPIns;
    CheckBox& chkTaxGap;
    Label& lblPFC;
    TextBox& txtPFC;
    Label& lblAdd;
    ControlArray<TextBox> txtAddDesc{"txtAddDesc"};
    ControlArray<TextBox> txtAdd{"txtAdd"};
    ControlArray<CheckBox> chkAddTax{"chkAddTax"};

    ControlArray<Button> cmdSVIns{"cmdSVIns"};
    ControlArray<Button> cmdSVEdit{"cmdSVEdit"};
    ControlArray<Label> lblSVTitle{"lblSVTitle"};
    Button& cmdPOInfo;

private:
    void layOutRows();
    void layOutVerbiage();
};

}  // namespace office::kesta
