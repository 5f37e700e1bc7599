#pragma once

#include <optional>

#include "kesta/tabs/windows/side_tab.h"

namespace office::kesta {

/// The add-on rows, GAP and the loan processing fee, with the special verbiage beside them. The same boxes serve the
/// retail deal and the lease; member i of each array is row i + 1. The handlers are in extras_entry.cpp.
class ExtrasTab : public SideTab {
public:
    ExtrasTab(TabPage& page, BoxScheme& scheme);

    void open() override { FillExtras(); }
    Control& firstField() override;

    /// Shows the rows of the side that the deal is on.
    void FillExtras();
    /// Shows the loan processing fee if the finance company charges one, and drops it otherwise.
    void offerProcessingFee();
    /// The same, with the fee written into its box.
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
    /// Of the boxes that take typing, the last to have had the focus. Verbiage goes in only after a description.
    struct EnteredBox {
        TextBox* box = nullptr;
        std::optional<int> describedRow;
    };

    /// The tax boxes, their heading and the verbiage titles are blue. A tax box has no caption to show the focus on, so
    /// it turns red.
    static constexpr Colour blue = 0x0000FF;
    static constexpr Colour red = 0xFF0000;

    static Design onBlue(Design design);
    static bool descriptionIsLocked(int row);

    void layOutRows();
    void layOutVerbiage();

    void governEntries();
    /// `variable` is asked at each event, since the deal may have changed sides.
    void governAmount(TextBox& box, const Trap& trap, Currency Deal::* (*variable)());
    void governDescription(int index);
    void governRowAmount(int index);
    void governTaxBox(int index);
    void cmdSVIns_Click(int set);

    EnteredBox lastEntered_;
};

}  // namespace office::kesta
