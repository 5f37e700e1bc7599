#pragma once

#include <functional>
#include <vector>

#include "common/windows/record_editor.h"
#include "orvlog/records/windows/deal_boxes.h"
#include "orvlog/records/windows/progress_box.h"
#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"
#include "platform/forms/window.h"

namespace office::orvlog {

/// Orvlog's main window: the log, one deal at a time. The program ends with it.
class frmOrv : public Window {
public:
    frmOrv();

private:
    Button& addButton(const char* name, const char* caption, Rect place, const char* tip);
    void addFileMenu();
    void addReportsMenu();
    void addHelpMenu();
    void arrangeTabOrder();
    void handleRecords();

    void Form_Load();
    void Form_Resize();
    void Form_Unload(bool& keepWindow);
    void dtaOrv_Validate(DataAction action);
    void SpecialKeys(Key& key);

    void cmdSave_Click();
    void cmdFind_Click();
    void mnuPrintRec_Click();
    void mnuImportOrv_Click();
    void mnuRebuild_Click();

    /// Before the log is closed: a deal being added is stored if it is complete, else dropped. False when the log
    /// refused it, which has then been reported.
    [[nodiscard]] bool settleNewDeal();
    /// Shows the log's first deal afterwards, also when `work` fails.
    void withLogClosed(const std::function<void()>& work);

    Panel& Picture1;
    DealBoxes boxes_;
    DataControl& dtaOrv;
    Button& cmdAdd;
    Button& cmdDelete;
    Button& cmdFind;
    Button& cmdCancel;
    Button& cmdSave;
    ProgressBox progressBox_;
    RecordEditor editor_;
    /// Disabled while a deal is being added.
    std::vector<MenuItem*> browsingMenus_;
    /// Disabled also while the log cannot be opened.
    std::vector<MenuItem*> changingMenus_;
    MenuItem* findMenu_ = nullptr;
    /// An import ends an add itself; only a log that cannot be changed keeps it off.
    MenuItem* importMenu_ = nullptr;
    /// Only a deal on screen has anything to print.
    MenuItem* printMenu_ = nullptr;
};

}  // namespace office::orvlog
