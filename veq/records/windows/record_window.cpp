#include "veq/records/windows/record_window.h"

#include <algorithm>

#include "common/windows/help_window.h"
#include "common/windows/window_scaler.h"
#include "platform/runtime/text.h"
#include "veq/records/inventory.h"
#include "veq/records/rebuild.h"
#include "veq/records/windows/setup_window.h"
#include "veq/records/windows/veq_main.h"

namespace office::veq {
namespace {

constexpr Rect tabDesign{0, 0, 9480, 6080};
constexpr Twips tabBorder = 60;
constexpr std::string_view recordKeysTopic = ".\\VEQ_HLP.RTF/S01E01";

}  // namespace

frmRec::frmRec()
    : Window({.name = "frmRec", .at = {0, 0, 9600, 6880}, .text = "INVENTORY", .resizable = true}),
      tabVeq(add<TabControl>({.name = "tabVeq", .at = tabDesign, .tag = "H#6080W#9480", .font = captionFont})),
      mainPage(addPage("&Main Inventory Screen"), boxes),
      editor({dtaVeqData, mainPage.cmdAdd, mainPage.cmdDelete, mainPage.cmdFind, mainPage.cmdSave, mainPage.cmdCancel,
              mainPage.cboStatus, boxes["StkNbr"]},
             "DTA VEQ DATA"),
      costPage_(addPage("&Cost Info Screen"), boxes),
      cardPage_(addPage("&Stock Card Info Screen"), boxes) {
    onLoad("FORM LOAD", [this] { Form_Load(); });
    onResize("", [this] { Form_Resize(); });
    onUnload("FORM UNLOAD", [this](bool& keep) { Form_Unload(keep); });
    tabVeq.onGotFocus("TAB VEQ", [this] { tabVeq_GotFocus(); });
    connectBoxes();
    connectRecordCommands();
    connectMenus();
}

Panel& frmRec::addPage(const char* caption) {
    Panel& sheet = tabVeq.addPage(caption).add<Panel>({.at = tabDesign});
    sheet.onGotFocus("TAB VEQ", [this] { tabVeq_GotFocus(); });
    sheets_.push_back(&sheet);
    return sheet;
}

void frmRec::connectBoxes() {
    boxes.bindTo(dtaVeqData);
    boxes.onKeyDown("SPECIAL KEYS", [this](Key& key) { SpecialKeys(key); });
    boxes["StkNbr"].onLostFocus("VEQ TXT", [this] { fillDateIn(); });
    mainPage.cboStatus.onGotFocus("CBO STATUS", [this] {
        editor.addIfNoRecord();
        mainPage.cboStatus.select(0);
    });
    dtaVeqData.onValidate("DTA VEQ DATA", [this](DataAction& action) { dtaVeqData_Validate(action); });
}

void frmRec::connectRecordCommands() {
    editor.onModeChange("UPDATE MENU", [this] { UpdateMenu(); });
    mainPage.cmdAdd.onClick("ADD REC MNU", [this] { editor.add(); });
    menus.mnuAddRec.onClick("ADD REC MNU", [this] { editor.add(); });
    mainPage.cmdFind.onClick("FIND CMD", [this] { mnuFindRecord_Click(); });
    menus.mnuFindRecord.onClick("FIND REC MNU", [this] { mnuFindRecord_Click(); });
    mainPage.cmdDelete.onClick("DELETE CMD", [this] { editor.remove(); });
    menus.mnuDelRecord.onClick("DELETE CMD", [this] { editor.remove(); });
    mainPage.cmdSave.onClick("SAVE CMD", [this] { cmdSave_Click(); });
    mainPage.cmdCancel.onClick("", [this] { failureOf([this] { editor.cancel(); }); });
}

void frmRec::connectMenus() {
    menus.mnuRebuild.onClick("", [this] { mnuRebuild_Click(); });
    menus.mnuExit.onClick("EXIT MNU", [this] { unload(); });
    menus.mnuAbout.onClick("ABOUT MNU", [this] { frmHelp(Program::Veq, aboutTopic, height()).showModal(); });
    menus.mnuRecHlp.onClick("REC HLP MNU", [this] { frmHelp(Program::Veq, recordKeysTopic, height()).showModal(); });
}

void frmRec::setReadOnly(bool readOnly) {
    editor.setReadOnly(readOnly);
}

void frmRec::Form_Load() {
    resize(screen().width, fractionOf(screen().height, 1.05571));
    AdjToScreen();
    veqMain().TodayDate = today().text();
    UpdateFields();
    setText("INVENTORY " + std::string(VerText) + " for " + veqMain().settings.DlrName);
    editor.openAtStart(DbPath, inventoryTable());
}

void frmRec::Form_Resize() {
    if (height() > 6000) tabVeq.resize(width() - 120, height() - 800);
    const Twips margin = std::max((tabVeq.width() - tabDesign.width) / 2, 0);
    for (Panel* sheet : sheets_) sheet->move({margin, 0, tabDesign.width, tabVeq.height() - tabBorder});
}

/// The program ends with this window, whichever others are still open.
void frmRec::Form_Unload(bool keep) {
    if (!keep) unloadOthers();
}

void frmRec::AdjToScreen() {
    Frame& fraAcct = costPage_.fraAcct;
    WindowScaler(*this).AdjToScreen({
        .areas = {{.code = pageTag, .container = tabVeq, .topOnly = true}, {.code = "A:", .container = fraAcct}},
        // The frame grows as the page does, so that its boxes stay in line with their cost rows.
        .before = [&] { fraAcct.setHeight(fraAcct.height() * tabVeq.height() / tabDesign.height); },
    });
}

void frmRec::tabVeq_GotFocus() {
    UpdateMenu();
    switch (page()) {
        case Page::Main:
            UpdateCost();
            // A read-only status box is disabled.
            return boxes.placeFocus(dtaVeqData.readOnly() ? "StkNbr" : "Status");
        case Page::Cost: return boxes.placeFocus("OrigDate");
        case Page::StockCard: return boxes.placeFocus("PurFrom");
    }
}

/// Costs are rolled up on the way back to the main page, which a record that is written from another has not taken.
void frmRec::dtaVeqData_Validate(DataAction action) {
    if (action != DataAction::Cancel && page() != Page::Main) UpdateCost();
}

void frmRec::cmdSave_Click() {
    if (isBlank(boxes["StkNbr"].text()) || isBlank(boxes["Status"].text()))
        return showMessage({"CAN'T SAVE RECORD WITHOUT A STOCK # AND STATUS"});
    editor.save();
}

void frmRec::mnuFindRecord_Click() {
    const Field& stockNumber = inventoryTable().primaryKey();
    editor.find("ENTER STOCK NUMBER", stockNumber.name, stockNumber.size);
}

void frmRec::mnuRebuild_Click() {
    const std::string title = "REBUILD INVENTORY DATA FILES";
    if (editor.AddMode()) return showMessage({"SAVE OR CANCEL THE NEW RECORD FIRST", title});
    const Message question{
        "THIS WILL REBUILD THE DATA FILES\rAND FIX ANY PROBLEMS IT FINDS.\rBEFORE YOU DO THIS, MAKE SURE\r"
        "NO ONE IS RUNNING INVENTORY.\r\rREBUILD DATA FILES ?",
        title, Icon::Critical};
    if (ask(question, Buttons::YesNo) != Answer::Yes) return;

    dtaVeqData.close();
    const Hourglass busy;
    showMessages(rebuildInventory());
    trapped("frmRec - mnu Rebuild", [this] { editor.open(DbPath, inventoryTable()); });
}

void frmRec::fillDateIn() {
    if (editor.AddMode() && !boxes["StkNbr"].text().empty() && isBlank(boxes["DateIn"].text()))
        boxes["DateIn"].setText(veqMain().TodayDate);
}

void frmRec::SpecialKeys(Key& key) {
    constexpr int ctrlAlt = keys::ctrl | keys::alt;
    if (key.code == keys::equals && (key.shift & ctrlAlt) == ctrlAlt) {
        VeqSetup(veqMain().settings).showModal();
        trapped("UPDATE FIELDS", [this] { UpdateFields(); });
    } else if (page() == Page::Main) {
        editor.moveByKey(key);
    }
}

void frmRec::UpdateMenu() {
    menus.UpdateMenu({.mainPage = page() == Page::Main,
                      .adding = editor.AddMode(),
                      .readOnly = dtaVeqData.readOnly(),
                      .canChange = editor.canChange(),
                      .canFind = editor.canFind()});
}

void frmRec::UpdateFields() {
    const Settings& settings = veqMain().settings;
    mainPage.UpdateFields(settings);
    costPage_.fraAcct.setVisible(settings.OptAcct);
    cardPage_.UpdateFields(settings);
    menus.UpdateFields(settings);
}

void frmRec::UpdateCost() {
    trapped("UPDATE COST", [this] { costPage_.UpdateCost(); });
}

}  // namespace office::veq
