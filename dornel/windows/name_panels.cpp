#include "dornel/windows/name_panels.h"

#include "dornel/editing.h"
#include "dornel/printouts.h"
#include "platform/forms/window.h"
#include "platform/runtime/text.h"

namespace office::dornel {

struct NameListDesign {
    struct Command {
        const char* name;
        const char* tip;
    };

    const char* labelName;
    std::string_view caption;
    Rect labelPlace;
    const char* comboName;
    Twips comboTop;
    Command add;
    Command remove;
};

namespace {

constexpr char printTitle[] = "DORNEL - cmd SC PRINT";

constexpr NameListDesign contractNames{.labelName = "lblSC[0]",
                                       .caption = contractNameCaption,
                                       .labelPlace = {120, 75, 1980, 195},
                                       .comboName = "cboSCName",
                                       .comboTop = 300,
                                       .add = {"cmdSCAdd[0]", "Add new Company"},
                                       .remove = {"cmdSCRemove[0]", "Remove Selected Company"}};
constexpr NameListDesign contractTerms{.labelName = "lblSC[1]",
                                       .caption = contractTermsCaption,
                                       .labelPlace = {120, 1095, 2010, 195},
                                       .comboName = "cboSCTerms",
                                       .comboTop = 1340,
                                       .add = {"cmdSCAdd[1]", "Add New Terms"},
                                       .remove = {"cmdSCRemove[1]", "Remove Selected SC Terms"}};
constexpr NameListDesign salespersonNames{.labelName = "lblSP",
                                          .caption = salespersonCaption,
                                          .labelPlace = {120, 75, 1050, 195},
                                          .comboName = "cboSalesPers",
                                          .comboTop = 300,
                                          .add = {"cmdSPAdd", "Add New Salesperson"},
                                          .remove = {"cmdSPRemove", "Remove Selected Salesperson"}};

}  // namespace

void NameList::add() const {
    const std::string name = combo.text();
    if (isBlank(name)) return;
    if (combo.indexOf(name) == ItemList::none) combo.addItem(name);
    combo.setText("");
    combo.setFocus();
}

void NameList::remove() const {
    const int picked = combo.listIndex();
    if (picked == ItemList::none) return;
    // Emptied first, because that is what counts as a change.
    combo.setText("");
    combo.removeItem(picked);
    combo.setFocus();
}

void NameList::enableButtons(bool enabled) const {
    addButton.setEnabled(enabled);
    removeButton.setEnabled(enabled);
}

NameList NamePanel::addList(const NameListDesign& design, bool& changed) {
    const auto button = [&](const NameListDesign::Command& command, Twips left, const char* caption) -> Button& {
        return addButton(
            {.name = command.name, .at = {left, design.comboTop + 360, 855, 255}, .text = caption, .tip = command.tip});
    };
    addScaled<Label>({.name = design.labelName,
                      .at = design.labelPlace,
                      .text = std::string(design.caption),
                      .tag = "L%",
                      .font = {.bold = true}});
    auto& combo = addScaled<ComboBox>({.name = design.comboName,
                                       .at = {120, design.comboTop, 2895, 285},
                                       .tag = "W%",
                                       .font = smallFont(),
                                       .sorted = true});
    const NameList list{combo, button(design.add, 120, "&Add"), button(design.remove, 1320, "&Remove")};

    combo.onChange("", [&changed] { changed = true; });
    list.addButton.onClick("", [list] { list.add(); });
    list.removeButton.onClick("", [list] { list.remove(); });
    return list;
}

NamePanel::Commands NamePanel::addCommands(Twips top, const char* saveName, const char* printName,
                                           const char* exitName) {
    return {
        addButton({.name = saveName,
                   .at = {120, top, 860, 460},
                   .text = "&Save and Exit",
                   .tip = "Save Info and Exit to Menu"}),
        addButton({.name = printName, .at = {1140, top, 800, 460}, .text = "&Print"}),
        addButton({.name = exitName,
                   .at = {2120, top, 860, 460},
                   .text = "&Exit no Save",
                   .tip = "Exit to Menu Without Saving"}),
    };
}

ServiceContractPanel::ServiceContractPanel(Container& window, bool& changed)
    : NamePanel(window, {.name = "pbxDornel[3]", .at = {0, 0, 3135, 2775}}, "W:"),
      names_(addList(contractNames, changed)),
      terms_(addList(contractTerms, changed)) {
    for (const NameList* list : {&names_, &terms_}) {
        list->enableButtons(false);
        list->combo.onGotFocus("", [this, list] { enableButtonsOf(*list); });
    }
    commands.print.onClick(printTitle, [this] { print(serviceContractSheet(surface.window().text(), contracts())); });
}

void ServiceContractPanel::LoadSrvSc() {
    const OpenList<ServiceContracts> contracts = openServiceContracts();
    names_.combo.setItems(contracts.list.names);
    terms_.combo.setItems(contracts.list.terms);
    loaded_ = contracts.loaded;
}

bool ServiceContractPanel::SaveSrvSc() const {
    return toldIfRefused(saveServiceContracts(contracts(), loaded_), "the list of service contracts");
}

/// The two pairs of buttons share their access keys.
void ServiceContractPanel::enableButtonsOf(const NameList& list) {
    names_.enableButtons(&list == &names_);
    terms_.enableButtons(&list == &terms_);
}

SalespersonPanel::SalespersonPanel(Container& window, bool& changed)
    : NamePanel(window, {.name = "pbxDornel[4]", .at = {0, 0, 3135, 1695}}, "S:"),
      salespeople_(addList(salespersonNames, changed)) {
    commands.print.onClick(printTitle,
                           [this] { print(salespersonSheet(surface.window().text(), salespeople_.combo.items())); });
}

void SalespersonPanel::LoadSalesman() {
    const OpenList<Names> salespeople = openSalespeople();
    salespeople_.combo.setItems(salespeople.list);
    loaded_ = salespeople.loaded;
}

bool SalespersonPanel::SaveSalesman() const {
    if (salespeople_.combo.count() == 0) return true;
    return toldIfRefused(saveSalespeople(salespeople_.combo.items(), loaded_), "the list of salespeople");
}

}  // namespace office::dornel
