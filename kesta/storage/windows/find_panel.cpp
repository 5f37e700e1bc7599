#include "kesta/storage/windows/find_panel.h"

#include "kesta/storage/pending_index.h"

namespace office::kesta {
namespace {

constexpr Twips margin = 120;
constexpr Twips lineHeight = 195;
constexpr Twips buttonWidth = 1020;
constexpr Twips buttonPitch = 1120;

}  // namespace

FindPanel::FindPanel(Container& window, Twips left, Twips top)
    : fraLName(window.add<Frame>({.name = "fraLName",
                                  .at = {left, top, 3500, 1460},
                                  .text = "Deal Info for last name.",
                                  .tag = "S:H#1460W#3500",
                                  .visible = false})),
      dtaDeal(fraLName.add<DataControl>({.name = "dtaDeal", .visible = false})),
      lblLNStk(addField("lblLNStk", "StkNbr", {margin, 290, 1580, lineHeight}, "")),
      lblLastNm(addField("lblLastNm", "ByLName", {margin, 500, 1580, lineHeight}, "L:L%")),
      cmdOK(addButton(0, {.name = "cmdOK", .text = "OK", .tip = "Accept Deal for This Name"})),
      cmdPrevious(addButton(1, {.name = "cmdPrevious", .text = "&Previous", .tip = "Move to Previous Name"})),
      cmdNext(addButton(2, {.name = "cmdNext", .text = "&Next", .tip = "Move to Next Name"})) {
    addField("lblFirstNm", "ByFirstMI", {1800, 500, 1580, lineHeight}, "L:L%");
    addField("lblLNVeh", "Vehicle", {margin, 740, 3260, lineHeight}, "L:L%");
    lblLNStk.setBold(true);

    cmdPrevious.onClick("S/R - PREVIOUS CMD", [this] { step(&DataControl::movePrevious, cmdPrevious, cmdNext); });
    cmdNext.onClick("S/R - NEXT CMD", [this] { step(&DataControl::moveNext, cmdNext, cmdPrevious); });
}

Label& FindPanel::addField(const char* name, const char* field, Rect at, const char* tag) {
    Label& label = fraLName.add<Label>({.name = name, .at = at, .tag = tag, .font = {.name = "MS Serif"}});
    dtaDeal.bind(label, field);
    return label;
}

Button& FindPanel::addButton(int place, Design design) {
    design.at = {margin + place * buttonPitch, 1040, buttonWidth, 330};
    design.tag = layoutCode;
    return fraLName.add<Button>(design);
}

void FindPanel::alignStockNumber() {
    lblLNStk.setLeft(lblLastNm.left());
}

void FindPanel::find(std::string_view lastName) {
    dtaDeal.open(pendingIndexPath(), pendingTable());
    if (!dtaDeal.findFirst({"ByLName", Is::Equal, lastName})) dtaDeal.findNext({"ByLName", Is::Greater, lastName});

    fraLName.setVisible(true);
    cmdPrevious.setEnabled(true);
    cmdNext.setEnabled(true);
    cmdOK.setDefault(true);
    cmdOK.setFocus();
}

void FindPanel::step(bool (DataControl::*move)(), Button& pressed, Button& opposite) {
    opposite.setEnabled(true);
    cmdOK.setFocus();
    if (!(dtaDeal.*move)()) pressed.setEnabled(false);
}

std::string FindPanel::close() {
    std::string stockNumber = trimRight(lblLNStk.text());
    dtaDeal.close();
    cmdOK.setDefault(false);
    fraLName.setVisible(false);
    return stockNumber;
}

}  // namespace office::kesta
