#include "kesta/misc/windows/add_on_defaults.h"

#include "kesta/misc/windows/config_layout.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

constexpr Twips numberLeft = 680, numberWidth = 600;
constexpr Twips descriptionLeft = 1330, descriptionWidth = 2050;
constexpr Twips priceLeft = 3430, priceWidth = 740;

struct SideTexts {
    const char* labelName;
    const char* label;
    const char* numberTip;
    const char* descriptionTip;
};

constexpr SideTexts sideTexts[] = {
    {"lblAdd[2]", "Retail", "Select Number of Extra to Make Changes to",
     "Enter Custom Description for Add number to the left if Required"},
    {"lblAdd[1]", "Lease", "Select Number of Extras you wish to change",
     "Enter Description of Extra being Changed if Required"},
};

/// Leaves the caret where a click has put it, unless the text changes.
void showIfDifferent(TextBox& box, std::string_view stored) {
    if (box.text() != trimRight(stored)) box.setText(trimRight(stored));
}

}  // namespace

void AddOnDefaults::addHeadings(Frame& frame) {
    frame.add<Label>({.name = "lblAdd[0]", .at = config::onLine(0, numberLeft, numberWidth), .text = "Add #"});
    frame.add<Label>(
        {.name = "lblAdd[3]", .at = config::onLine(0, descriptionLeft, descriptionWidth), .text = "Description"});
    frame.add<Label>({.name = "lblAdd[4]", .at = config::onLine(0, priceLeft, priceWidth), .text = "Price"});
}

AddOnDefaults::AddOnDefaults(Frame& frame, const DealSide& side)
    : side_(side),
      index_(&side == &leaseSide ? 1 : 0),
      lblAdd(frame.add<Label>({.name = sideTexts[index_].labelName,
                               .at = config::onLine(index_ + 1, config::margin, 520),
                               .text = sideTexts[index_].label})),
      cboAddNbr(
          frame.add<ComboBox>(design("cboAddNbr", numberLeft, numberWidth, {.tip = sideTexts[index_].numberTip}))),
      txtAdd(frame.add<TextBox>(design("txtAdd", descriptionLeft, descriptionWidth,
                                       {.tip = sideTexts[index_].descriptionTip, .maxLength = 30}))),
      txtAddAmt(frame.add<TextBox>(design("txtAddAmt", priceLeft, priceWidth, {.maxLength = 7}))),
      chkAdd(frame.add<CheckBox>(design("chkAdd", 4220, 830, {.text = "Locked"}))) {
    for (int row = 1; row <= addOnRowCount; ++row) cboAddNbr.addItem(std::to_string(row));
    cboAddNbr.setListIndex(0);

    cboAddNbr.onClick("MISC - ADD NBR CBO", [this] { showRow(); });
    // A row number may have been typed, which is no pick.
    txtAdd.onGotFocus("MISC - ADD DESC", [this] { showIfDifferent(txtAdd, chosenRow().Desc); });
    txtAddAmt.onGotFocus("MISC - ADD AMT", [this] { showIfDifferent(txtAddAmt, chosenRow().Amt); });
    txtAdd.onLostFocus("MISC - ADD DESC", [this] {
        chosenRow().Desc = txtAdd.text();
        chosenRow().Lock = !isBlank(txtAdd.text());
    });
    txtAddAmt.onLostFocus("MISC - ADD AMT", [this] { chosenRow().Amt = txtAddAmt.text(); });
    chkAdd.onClick("MISC - ADD CHECK BOX", [this] { chosenRow().Lock = chkAdd.checked(); });
}

Design AddOnDefaults::design(const char* name, Twips left, Twips width, Design rest) const {
    rest.name = std::string(name) + "[" + std::to_string(index_) + "]";
    rest.at = config::onLine(index_ + 1, left, width);
    return rest;
}

DefaultAddOn& AddOnDefaults::chosenRow() const {
    return (KSFlags.settings.*side_.DefAdd)[toInteger(Val(cboAddNbr.text()))];
}

void AddOnDefaults::showRow() {
    txtAdd.setText(trimRight(chosenRow().Desc));
    txtAddAmt.setText(trimRight(chosenRow().Amt));
    chkAdd.setChecked(chosenRow().Lock);
}

void AddOnDefaults::setVisible(bool visible) {
    for (Control* control : std::initializer_list<Control*>{&lblAdd, &cboAddNbr, &txtAdd, &txtAddAmt, &chkAdd})
        control->setVisible(visible);
}

}  // namespace office::kesta
