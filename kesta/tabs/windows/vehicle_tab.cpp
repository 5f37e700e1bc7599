#include "kesta/tabs/windows/vehicle_tab.h"

#include "kesta/tabs/typed_fields.h"
#include "kesta/worksheet/windows/special_keys.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

struct TabDesign {
    const char* boxes;
    const char* captions;
    const char* bodyCaption;
    const char* title;
    const char* pageButton;
    std::array<VehicleSlot Deal::*, 2> vehicles;
    std::array<const char*, 2> titles;
    std::array<const char*, 2> buttonCaptions;
    bool DeskState::*showsFirst;
    Twips firstBoxTop;
    const char* boxTrap;
    const char* buttonTrap;
};

// clang-format off
constexpr TabDesign tabDesigns[] = {
    {"txtSale", "lblVScn", "lblVehBody", "lblVehSale", "cmdSale", {&Deal::Sale1, &Deal::Sale2},
     {"VEHICLE SALE", "VEHICLE SALE 2"}, {"TO SALE 2 SCREEN", "TO SALE 1 SCREEN"}, &DeskState::ShowSale1, 850,
     "VEH SALE", "VEH SALE CMD"},
    {"txtTrade", "lblTScn", "lblTrdBody", "lblTrade", "cmdTrade", {&Deal::Trd1, &Deal::Trd2},
     {"TRADE 1", "TRADE 2"}, {"TO TRADE 2 SCREEN", "TO TRADE 1 SCREEN"}, &DeskState::ShowTrade1, 500,
     "VEH TRADE", "VEH TRADE CMD"},
};
// clang-format on

struct VehicleField {
    int box;
    std::string VehicleSlot::*field;
    const char* caption;
    Rect at;  ///< From the top of the first box.
    std::size_t maxLength;
    FieldCode code;
    std::array<const char*, 2> tips;  ///< On the sale tab and on the trade tab; none where the tab lacks the field.
};

constexpr int stockNumberBox = 0;
constexpr int bodyBox = 4;
constexpr int coachNumberBox = 14;
constexpr FieldCode text = FieldCode::Text;

// In tab order.
// clang-format off
constexpr VehicleField vehicleFields[] = {
    {stockNumberBox, &VehicleSlot::StkNbr, "Stock #", {1350, 0, 1060, 270}, 8, FieldCode::Code,
     {"Enter Vehicle Stock #", "Enter Trade Stock Number"}},
    {1, &VehicleSlot::Year, "Year", {1350, 350, 500, 270}, 4, FieldCode::WholeNumber,
     {"Enter Year of Vehicle", "Enter Year or Trade-in Vehicle"}},
    {2, &VehicleSlot::Make, "Make", {1350, 700, 1320, 270}, 10, text,
     {"Enter Make of Vehicle", "Enter Make of Trade-in Vehicle"}},
    {3, &VehicleSlot::Model, "Model", {1350, 1050, 1080, 270}, 8, text,
     {"Enter Veh. Model", "Enter Model or Trade-in Vehicle"}},
    {bodyBox, &VehicleSlot::Body, "Body", {1350, 1400, 960, 270}, 7, text,
     {"Enter Body Style", "Enter Body of Trade-in Vehicle"}},
    {5, &VehicleSlot::Color, "Color", {1350, 1750, 1320, 270}, 10, text,
     {"Enter Ext. Vehicle Color", "Enter Ext. Color of Trade-in Vehicle"}},
    {6, &VehicleSlot::NoCyl, "# of Cyl", {1350, 2100, 300, 270}, 2, text,
     {"Enter # of Cylinders", "Enter # or Cylinders of Trade-in Vehicle"}},
    {7, &VehicleSlot::Odom, "Odometer", {1350, 2450, 840, 270}, 8, text,
     {"Enter Vehicle's Odometer Reading", "Enter Odometer Reading of Trade-in Vehicle"}},
    {8, &VehicleSlot::SerialNo, "Serial #", {1350, 2800, 2300, 270}, 18, text,
     {"Enter Vehicle Serial (VIN) Number", "Enter Serial (VIN) Number of Trade-in Vehcile"}},
    {coachNumberBox, &VehicleSlot::CoachNbr, "Coach #", {4880, 2800, 2300, 270}, 18, text,
     {"Enter Coach Number", "Enter Coach Number for Trade-in Vehicle"}},
    {9, &VehicleSlot::License, "License #", {1350, 3150, 1095, 270}, 8, text,
     {"Enter License Plate Number", "Enter License Plate Number of Trade-in Vehicle"}},
    {10, &VehicleSlot::LicST, "Lic-State", {4880, 3150, 340, 270}, 2, text,
     {"Enter Two Letter Code for License Plate State",
      "Enter Two letter Code of License Plate State for Trade-in Vehicle"}},
    {11, &VehicleSlot::LicExp, "Lic-Expires", {6900, 3150, 1000, 270}, 10, FieldCode::Date,
     {"Enter License Plate Expiration Date (##/##/####)", "Enter License Plate Exp. Date for Trade-in Vehicle"}},
    {12, &VehicleSlot::Descr, "Description", {1350, 3500, 7680, 880}, 512, FieldCode::MultiLine,
     {"Enter Vehicle Description", "Enter Any Other Description of Trade-in"}},
    {13, &VehicleSlot::Comment, "Comment", {1350, 4450, 3700, 270}, 30, text,
     {"Enter Any Comment on this Vehicle", "Enter Any Comment on Trade-in Vehicle"}},
    {15, &VehicleSlot::LienHldr, "Lienholder", {1350, 4800, 3700, 270}, 30, text,
     {nullptr, "Enter Lienholder of Trade-in Vehicle if not Payed Off"}},
};
// clang-format on

}  // namespace

VehicleTab::VehicleTab(TabPage& page, BoxScheme& scheme, Kind kind)
    : SideTab(page, scheme),
      boxes(tabDesigns[kind].boxes),
      pageButton(sheet_.add<Button>(tagged({.name = tabDesigns[kind].pageButton,
                                            .at = {6960, 540, kind == Sale ? 1900 : 2100, 255},
                                            .text = tabDesigns[kind].buttonCaptions[0]}))),
      kind_(kind),
      title_(sheet_.add<Label>(heading({.name = tabDesigns[kind].title,
                                        .at = {3500, 480, 2480, 320},
                                        .text = tabDesigns[kind].titles[0],
                                        .font = {.size = 11},
                                        .align = Align::Centre}))),
      captions_(tabDesigns[kind].captions) {
    layOutFields();
    if (cboStatus != nullptr) governStatus();
    pageButton.onClick(tabDesigns[kind].buttonTrap, [this] { showVehicle(showsFirst() ? 2 : 1); });
}

void VehicleTab::layOutFields() {
    const TabDesign& design = tabDesigns[kind_];
    std::vector<Control*> tabOrder;
    int caption = 0;
    if (kind_ == Sale) {
        cboStatus = &sheet_.add<ComboBox>(tagged({.name = "cboStatus",
                                                  .at = {1350, 480, 640, 300},
                                                  .tip = "Enter or Select Vehicle Status (New/Used/..Etc)"}));
        cboStatus->setItems({"N", "U"});
        captions_.add(sheet_, caption++, captionOf(*cboStatus, "Status"));
        tabOrder.push_back(cboStatus);
    }
    for (const VehicleField& field : vehicleFields) {
        if (field.tips[kind_] == nullptr) continue;
        Rect at = field.at;
        at.top += design.firstBoxTop;
        TextBox& box = boxes.add(sheet_, field.box,
                                 tagged({.at = at,
                                         .tip = field.tips[kind_],
                                         .maxLength = field.maxLength,
                                         .multiLine = field.code == FieldCode::MultiLine}));
        scheme_.govern(box, design.boxTrap,
                       {.field = field.code, .onLeave = [this, &box, &field] { store(box, field.field); }});
        tabOrder.push_back(&box);

        Design label = captionOf(box, field.caption);
        if (field.box == bodyBox) {
            label.name = design.bodyCaption;
            bodyCaption_ = &sheet_.add<Label>(label);
        } else {
            Label& added = captions_.add(sheet_, caption++, label);
            if (field.box == coachNumberBox) coachCaption_ = &added;
        }
    }
    tabOrder.push_back(&pageButton);
    sheet_.window().setTabOrder(tabOrder);
}

void VehicleTab::governStatus() {
    constexpr char trap[] = "KESTA - STATUS";
    cboStatus->onKeyDown(trap, SpecialKeys);
    takeCodeLetters(*cboStatus, trap, "NOU");
    cboStatus->onLostFocus(trap, [this] { shownVehicle().Status = cboStatus->text(); });
}

void VehicleTab::store(TextBox& box, std::string VehicleSlot::*field) {
    Messages messages;
    storeVehicleField(shownVehicle(), field, box.text(), messages);
    if (field == &VehicleSlot::Year || field == &VehicleSlot::LicExp) box.setText(shownVehicle().*field);
    if (field == &VehicleSlot::StkNbr) worksheet().showHeadings();
    showMessages(messages);
}

Control& VehicleTab::firstField() {
    if (cboStatus != nullptr) return *cboStatus;
    return boxes[stockNumberBox];
}

bool& VehicleTab::showsFirst() const {
    return KSFlags.*tabDesigns[kind_].showsFirst;
}

VehicleSlot& VehicleTab::shownVehicle() const {
    return KSFlags.deal.*tabDesigns[kind_].vehicles[showsFirst() ? 0 : 1];
}

void VehicleTab::showVehicle(int number) {
    showsFirst() = number != 2;
    const std::size_t shown = showsFirst() ? 0 : 1;
    title_.setText(tabDesigns[kind_].titles[shown]);
    pageButton.setText(tabDesigns[kind_].buttonCaptions[shown]);
    if (cboStatus != nullptr) cboStatus->setText(shownVehicle().Status);
    for (const VehicleField& field : vehicleFields) {
        if (boxes.has(field.box)) boxes[field.box].setText(shownVehicle().*field.field);
    }
}

void VehicleTab::showRVFields() {
    coachCaption_->setVisible(KSFlags.settings.OptRV);
    boxes[coachNumberBox].setVisible(KSFlags.settings.OptRV);
    bodyCaption_->setText(KSFlags.settings.OptRVLength ? "LENGTH" : "BODY");
}

}  // namespace office::kesta
