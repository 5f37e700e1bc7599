#pragma once

#include "kesta/tabs/windows/side_tab.h"

namespace office::kesta {

/// The buyer, the co-buyer and a third block: the other owner, the consigner or a mailing address.
class CustomerTab : public SideTab {
public:
    CustomerTab(TabPage& page, BoxScheme& scheme);

    Control& firstField() override { return txtCust[0]; }

    /// Shows the deal's three parties.
    void UpdateCustomer();
    /// Each brings the third block in line with its setting.
    void UpdateConsign();
    void UpdateMailAdr();
    void offerZipExtensions(bool offered);
    /// After scaling: the rules follow their headings.
    void placeRules();

    ControlArray<TextBox> txtCust{"txtCust"};
    ControlArray<Button> cmdCFillIn{"cmdCFillIn"};

private:
    void layOutBlock(int block);
    void governBox(int block, std::string PartyBlock::*field);
    void store(int block, std::string PartyBlock::*field);
    /// PageDown and PageUp go round the blocks.
    void turnPage(int fromBox, const Key& key);
    void focusBlock(int block);
    void fillInFromBuyer(int block);
    void showThirdHeading(std::string_view text);
    /// Shows or hides a field of the third block with its caption.
    void offerThirdField(std::string PartyBlock::*field, bool offered);

    ControlArray<Label> lblCScn{"lblCScn"};
    std::vector<Line*> rules_;  ///< Two for each block.
};

}  // namespace office::kesta
