#include "orvlog/records/windows/record_window.h"

#include "common/windows/window_scaler.h"
#include "orvlog/records/field_entry.h"
#include "orvlog/records/log_table.h"
#include "orvlog/records/windows/deal_layout.h"
#include "orvlog/records/windows/orv_main.h"
#include "orvlog/records/windows/setup_window.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr char dataErrorTitle[] = "ORV - DTA ORV";
constexpr char saveErrorTitle[] = "ORV - SAVE CMD";
constexpr Twips lowestRelaidHeight = 6000;

}  // namespace

frmOrv::frmOrv()
    : Window({.name = "frmOrv", .at = {0, 0, 9600, 6770}, .text = "Orvlog", .resizable = true}),
      Picture1(add<Panel>({.name = "Picture1", .at = {0, 0, 9480, 6060}, .tag = "H#6060W#9480;"})),
      boxes_(Picture1),
      dtaOrv(
          Picture1.add<DataControl>({.name = "dtaOrv", .at = {2900, 100, 2500, 300}, .text = "RECORD", .tag = "F:"})),
      cmdAdd(addButton("cmdAdd", "&Add", {2900, 480, 495, 255}, "Add New Record to DataBase")),
      cmdDelete(addButton("cmdDelete", "&Delete", {3620, 480, 615, 255}, "Delete Current Record")),
      cmdFind(addButton("cmdFind", "&Find", {4580, 480, 615, 255}, "Find Record")),
      cmdCancel(addButton("cmdCancel", "&Cancel", {5420, 480, 615, 255}, "Exit Add Record without Saving")),
      cmdSave(addButton("cmdSave", "&Save", {5540, 120, 495, 255}, "Save Record Being Added")),
      progressBox_(Picture1, 2880, 4920),
      editor_({dtaOrv, cmdAdd, cmdDelete, cmdFind, cmdSave, cmdCancel, boxes_[DateSold], boxes_[StkNbr]},
              dataErrorTitle) {
    addFileMenu();
    addReportsMenu();
    addHelpMenu();
    arrangeTabOrder();
    handleRecords();

    onLoad("ORV - FORM LOAD", [this] { Form_Load(); });
    onResize("", [this] { Form_Resize(); });
    onUnload("ORV - EXIT MNU", [this](bool& keepWindow) { Form_Unload(keepWindow); });
}

Button& frmOrv::addButton(const char* name, const char* caption, Rect place, const char* tip) {
    return Picture1.add<Button>({.name = name, .at = place, .text = caption, .tip = tip, .tag = "F:"});
}

void frmOrv::arrangeTabOrder() {
    std::vector<Control*> order;
    for (const LogField field : layout::tabRound) order.push_back(&boxes_[field]);
    order.insert(order.end(), {&Picture1, &boxes_[Prft1], &boxes_[Prft2], &boxes_[Prft3], &cmdAdd, &cmdDelete, &cmdFind,
                               &cmdCancel, &cmdSave, &boxes_[DelDT], &boxes_.chkDelivered});
    setTabOrder(order);

    // The panel closes the round.
    Picture1.alwaysStopTab();
    Picture1.onGotFocus("ORV - Picture1", [this] { boxes_[DateSold].setFocus(); });
}

void frmOrv::handleRecords() {
    boxes_.bindTo(dtaOrv);
    boxes_.onSpecialKey("SPECIAL KEYS", [this](Key& key) { SpecialKeys(key); });
    // In any box, since what is typed without a deal would be stored nowhere.
    boxes_.onEnterBox(DealBoxes::errorTitle, [this] { editor_.addIfNoRecord(); });
    dtaOrv.onValidate(dataErrorTitle, [this](DataAction action) { dtaOrv_Validate(action); });
    dtaOrv.onReposition(dataErrorTitle, [this] {
        boxes_.CalcTotals();
        printMenu_->setEnabled(dtaOrv.hasRow());
    });
    printMenu_->setEnabled(dtaOrv.hasRow());

    editor_.onNewRecord(dataErrorTitle, [this] { boxes_[DateSold].setText(TodayDate); });
    editor_.onModeChange(dataErrorTitle, [this] {
        for (MenuItem* menu : browsingMenus_) menu->setEnabled(!editor_.AddMode());
        for (MenuItem* menu : changingMenus_) menu->setEnabled(editor_.canChange());
        findMenu_->setEnabled(editor_.canFind());
        importMenu_->setEnabled(!dtaOrv.readOnly());
    });

    cmdAdd.onClick("ORV - ADD REC MNU", [this] { editor_.add(); });
    cmdDelete.onClick("ORV - DEL REC MNU", [this] { editor_.remove(); });
    cmdFind.onClick("ORV - FIND CMD", [this] { cmdFind_Click(); });
    cmdCancel.onClick("ORV - CANCEL CMD", [this] { editor_.cancel(); });
    cmdSave.onClick(saveErrorTitle, [this] { cmdSave_Click(); });
}

void frmOrv::Form_Load() {
    resize(screen().width, static_cast<Twips>(screen().height / 1.0465));
    WindowScaler(*this).AdjToScreen({.areas = {{"F:", Picture1}}, .sizeRule = enlargeShortControls});
    TodayDate = today().text();
    setText(text() + "  " + VerText + " for " + DlrName + " ");
    editor_.openAtStart(DbPath, logTable());
}

void frmOrv::Form_Resize() {
    if (height() > lowestRelaidHeight) Picture1.resize(static_cast<Twips>(width() / 1.01265), height() - 840);
}

void frmOrv::Form_Unload(bool& keepWindow) {
    keepWindow = keepWindow || !settleNewDeal();
    if (!keepWindow) unloadOthers();
}

void frmOrv::dtaOrv_Validate(DataAction action) {
    const bool moves = action >= DataAction::MoveFirst && action <= DataAction::MoveLast;
    if (!moves || !dtaOrv.hasRow()) return;
    // The box must be left now: afterwards its leaving would tidy a text of the next deal.
    leaveFocusedControl();
    boxes_[DateSold].setFocus();
}

void frmOrv::SpecialKeys(Key& key) {
    constexpr int ctrlAndShift = keys::ctrl | keys::shift;
    if (key.code == 'S' && (key.shift & ctrlAndShift) == ctrlAndShift) {
        leaveFocusedControl();
        theWindow<OrvSetUp>(*this).show();
    } else if (dtaOrv.isOpen() && !dtaOrv.recordset().eof()) {
        editor_.moveByKey(key);
    }
}

void frmOrv::cmdSave_Click() {
    if (isComplete(boxes_.shown())) {
        editor_.save();
    } else {
        showMessage({"CAN'T SAVE RECORD WITHOUT A STOCK #,\rLast Name, and Date Sold"});
    }
}

void frmOrv::cmdFind_Click() {
    dtaOrv.refresh();
    const auto find = [this](const char* prompt, LogField searched, LogField typed) {
        editor_.find(prompt, nameOf(searched), boxes_[typed].maxLength());
    };
    const Answer byName = ask({"FIND BY LAST NAME\r(If Not Then By Stock #)"}, Buttons::YesNoCancel);
    if (byName == Answer::Yes) find("ENTER LAST NAME", LNKey, ByLName);
    if (byName == Answer::No) find("ENTER STOCK #", StkNbr, StkNbr);
    if (byName == Answer::Cancel) boxes_[DateSold].setFocus();
}

bool frmOrv::settleNewDeal() {
    if (!editor_.AddMode()) return true;
    if (isComplete(boxes_.shown())) return trapped(saveErrorTitle, [this] { editor_.save(); });
    editor_.dropNewRecord();
    return true;
}

}  // namespace office::orvlog
