#include "veq/records/windows/main_page.h"

#include "platform/forms/window.h"
#include "platform/runtime/text.h"
#include "veq/records/costs.h"

namespace office::veq {
namespace {

constexpr char boxTrap[] = "VEQ TXT";
constexpr char statusTrap[] = "CBO STATUS";

/// In tab order.
constexpr BoxDesign mainBoxes[] = {
    {0, "StkNbr", Entry::StockNumber, 8, 3580, 400, "lblStkNbr", "Stock #", "Enter Stock Number"},
    {1, "Year", Entry::Year, 4, 1440, 750, "lblYear", "Year", "Enter Year"},
    {2, "Make", Entry::Text, 10, 1440, 1100, "lblMake", "Make", "Enter Make"},
    {3, "Model", Entry::Text, 8, 1440, 1450, "lblModel", "Model", "Enter Model"},
    {4, "Body", Entry::Text, 7, 1440, 1800, "lblBody", "Body"},
    {5, "Color", Entry::Text, 10, 1440, 2150, "lblColor", "Color", "Enter Exterior Color"},
    {6, "NoCyl", Entry::Text, 2, 1440, 2500, "lblCyL", "# of Cyl", "Enter Number of Cylinders"},
    {7, "Odom", Entry::WholeNumber, 6, 1440, 2850, "lblOdom", "Odometer", "Enter Odometer Reading"},
    {8, "SerialNo", Entry::Text, 18, 1440, 3200, "lblSerNbr", "Serial #", "Enter Serial Number (VIN)"},
    {17, "CoachNbr", Entry::Text, 18, 4880, 3200, "lblCoachNbr", "Coach #", "Enter Coach Number"},
    {9, "License", Entry::Text, 8, 1440, 3550, "lblLic", "License #", "Enter License Plate number"},
    {10, "LicST", Entry::Text, 2, 4880, 3550, "lblLicSt", "Lic-State", "Enter License Plate State (Two letter Code)"},
    {11, "LicExp", Entry::Date, 10, 7800, 3550, "lblLicExp", "Lic-Expires",
     "Enter License Plate Expiration Date (##/##/####)"},
    {12, "Price", Entry::Money, 10, 1440, 3900, "lblPrice", "Price", "Enter Price"},
    {13, "Invoice", Entry::Money, 10, 4880, 3900, "lblInvoice", "Invoice", "Enter Invoice Amount"},
    {18, "FullWhsl", Entry::Money, 10, 7800, 3900, "lblWhsl", "Full Wholesale", "Enter Full Wholesale Value"},
    {19, "CostDiff", Entry::Text, 10, 9140, 3900},
    {14, "Discription", Entry::Memo, 512, 1440, 4250, "lblEquip", "Description", "Enter Description of Unit"},
    {15, "COMMENT", Entry::Text, 30, 1440, 5200, "lblCmnt", "Comment", "Enter Comment"},
    {16, "DateIn", Entry::Date, 10, 1440, 5550, "lblDateIn", "Date In",
     "Enter Date Unit put in inventory (##/##/####)"},
};

Button& addButton(Container& page, const char* name, const char* caption, const char* tip, Rect place) {
    return page.add<Button>({.name = name, .at = place, .text = caption, .tip = tip, .tag = pageTag});
}

}  // namespace

MainPage::MainPage(Container& page, VehicleBoxes& boxes)
    : cboStatus(page.add<ComboBox>({.name = "cboStatus",
                                    .at = {1450, 400, 720, boxHeight},
                                    .tip = "Enter or Select Unit Status (New/Used/..ETC)",
                                    .tag = pageTag,
                                    .font = boxFont,
                                    .replacesAtStart = true,
                                    .backspaceReplaces = false})),
      dtaVeqData(page.add<DataControl>(
          {.name = "dtaVeqData", .at = {6000, 500, 2500, 300}, .text = "RECORD", .tag = pageTag})),
      cmdAdd(addButton(page, "cmdAdd", "&Add", "Add Record", {6100, 1000, 820, 320})),
      cmdDelete(addButton(page, "cmdDelete", "&Delete", "Delete Record", {6980, 1000, 860, 320})),
      cmdFind(addButton(page, "cmdFind", "Fi&nd", "Find Record", {7900, 1000, 680, 320})),
      cmdSave(addButton(page, "cmdSave", "Sa&ve", "Save Record Being Added", {8640, 540, 780, 320})),
      cmdCancel(addButton(page, "cmdCancel", "Canc&el", "Exit Add Record without Saving", {8640, 1000, 780, 320})),
      fraPrgBox(page.add<Frame>({.name = "fraPrgBox",
                                 .at = {6000, 1700, 3360, 1200},
                                 .text = "PROGRESS BOX",
                                 .tag = pageTag,
                                 .visible = false})),
      lblPrgBox(fraPrgBox.add<Label>({.name = "lblPrgBox", .at = {120, 280, 3120, 210}})),
      PrgBox(fraPrgBox.add<ProgressBar>({.name = "PrgBox", .at = {120, 540, 3120, 280}})),
      lblPercent(fraPrgBox.add<Label>({.name = "lblPercent",
                                       .at = {120, 880, 3120, 210},
                                       .text = "0                        50                     100 %",
                                       .font = {.size = 9},
                                       .align = Align::Centre})),
      boxes_(boxes) {
    addCaption(page, "lblStatus", "Status", 1440, cboStatus.top());
    boxes.add(cboStatus, "Status", "Status");
    cboStatus.onKeyDown(statusTrap, [this](Key& key) { boxes_.onKeyDown.raise(key); });
    cboStatus.onKeyPress(statusTrap, [this](int& keyAscii) { cboStatus_KeyPress(keyAscii); });

    std::vector<Control*> tabOrder = {&cboStatus};
    for (const BoxDesign& box : mainBoxes) {
        addBox(page, box);
        tabOrder.push_back(&txtVeq[box.index]);
    }
    page.window().setTabOrder(tabOrder);
    addEngineDisplay(page, lblVeqEng, "Engine", "Engine", 1200);
    addEngineDisplay(page, lblVeqTrans, "Transmission", "Trans", 1920);

    boxes["Discription"].resize(7680, 880);
    boxes["CostDiff"].setVisible(false);
    boxes["Invoice"].setTabStop(false);
    deflectClicks(boxes["Invoice"], boxTrap);
    boxes.onCompleted(boxTrap, [this](const Control& box) {
        if (&box == &boxes_["Invoice"] || &box == &boxes_["FullWhsl"]) showDifference();
    });

    for (Button* button : {&cmdAdd, &cmdDelete, &cmdFind}) button->setTabStop(false);
    cmdCancel.setCancel(true);
}

void MainPage::addBox(Container& page, const BoxDesign& box) {
    if (*box.caption) addCaption(page, box.labelName, box.caption, box.left, box.top);
    boxes_.add(txtVeq.add(page, box.index, designOf(box)), box.field, box.entry, boxTrap, box.caption);
}

/// The stock-card page edits these two fields.
void MainPage::addEngineDisplay(Container& page, ControlArray<Label>& labels, const char* caption, const char* field,
                                Twips top) {
    constexpr Twips left = 3840;
    labels.add(page, 0, {.at = {left, top, 1920, 210}, .text = caption, .tag = pageTag, .font = captionFont});
    boxes_.addDisplay(labels.add(page, 1, displayDesign("", left, top + 240, 15)), field);
}

void MainPage::UpdateFields(const Settings& settings) {
    const Window& window = cboStatus.window();
    window.find("lblCoachNbr")->setVisible(settings.OptCoach);
    boxes_["CoachNbr"].setVisible(settings.OptCoach);

    for (const auto* labels : {&lblVeqEng, &lblVeqTrans}) {
        for (const auto& [index, label] : *labels) label.setVisible(settings.OptEngTran);
    }

    window.find("lblBody")->setText(settings.OptLength ? "Length" : "Body");
    boxes_["Body"].setTip(settings.OptLength ? "Enter Length of Unit" : "Enter Body of Unit");

    const std::string status = cboStatus.text();
    cboStatus.setItems(split(settings.OptDemoRental ? "N,U,O,D,R" : "N,U,O", ','));
    cboStatus.setText(status);
}

void MainPage::cboStatus_KeyPress(int& keyAscii) {
    keyAscii = boxes_.editable() ? statusKey(keyAscii) : 0;
}

void MainPage::showDifference() {
    if (!boxes_.editable()) return;
    boxes_["CostDiff"].setText(costDifference(boxes_["FullWhsl"].text(), boxes_["Invoice"].text()));
}

}  // namespace office::veq
