#pragma once

#include "kesta/tabs/windows/side_tab.h"

namespace office::kesta {

/// The vehicles sold or the vehicles traded in: two of each, shown one at a time.
class VehicleTab : public SideTab {
public:
    enum Kind { Sale, Trade };

    VehicleTab(TabPage& page, BoxScheme& scheme, Kind kind);

    void open() override { showVehicle(1); }
    Control& firstField() override;

    /// 2 turns to the second vehicle and any other number to the first; ShowSale1 or ShowTrade1 follows.
    void showVehicle(int number);
    /// Offers the coach number and renames the body, as the RV settings say.
    void showRVFields();

    /// txtSale or txtTrade.
    ControlArray<TextBox> boxes;
    /// cmdSale or cmdTrade.
    Button& pageButton;

private:
    void layOutFields();
    void governStatus();
    void store(TextBox& box, std::string VehicleSlot::*field);
    bool& showsFirst() const;
    VehicleSlot& shownVehicle() const;

    const Kind kind_;
    Label& title_;
    ControlArray<Label> captions_;
    ComboBox* cboStatus = nullptr;  ///< A trade has none.
    Label* bodyCaption_ = nullptr;
    Label* coachCaption_ = nullptr;
};

}  // namespace office::kesta
