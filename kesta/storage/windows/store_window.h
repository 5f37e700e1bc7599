#pragma once

#include <optional>
#include <string>

#include "kesta/storage/deal_name.h"
#include "kesta/storage/windows/find_panel.h"
#include "platform/forms/controls.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// Stores, recalls or deletes deals, as FormMode says. Its design is in store_layout.cpp; deleting, and rebuilding the
/// index, are in store_upkeep.cpp.
class StorRecl : public Window {
public:
    /// The letters of FormMode. Any other means delete.
    static constexpr char storeMode = 'S';
    static constexpr char recallMode = 'R';
    /// The answer in FormMode when the desk must start afresh.
    static constexpr char startAfresh = 'Q';

    StorRecl();

private:
    static constexpr char defaultFolderCaption[] = "Default";

    void fitToScreen();
    void AdjToScreen();
    void fillOut();

    void connect();
    void Form_Load();
    void offerStoring();
    void offerRecalling();
    void offerDeleting();
    void Form_Unload();

    std::string chosenFolder() const;
    DealStatus chosenStatus() const;
    /// False, with the focus in the stock box, when that is empty.
    bool stockNumberEntered();
    /// The file that the stock box names. None when there is no such file, and the user has then been told.
    std::optional<DealName> enteredDeal();

    void cboListFor_Click();
    void cmdPath_Click();
    void lblPath_Change();
    void cmdStore_Click();
    void cmdRecall_Click();
    void cmdFind_Click();
    std::string closeFindPanel();

    void connectUpkeep();
    void cmdDelete_Click();
    void chkDelByDT_Click();
    void cmdDelByDt_Click();
    void cmdRebuild_Click();

    const char mode_;
    const std::string stockNumberAtOpening_;

    Label& lblStkNbr;
    TextBox& txtStkNbr;
    Label& lblListFor;
    ComboBox& cboListFor;
    FileList& StkList;
    Button& cmdStore;
    Button& cmdRecall;
    Button& cmdDelete;
    Label& lblLName;
    TextBox& txtLName;
    Button& cmdFind;
    FindPanel findPanel;
    CheckBox& chkDelByDT;
    Frame& fraDelByDt;
    TextBox& txtDelByDt;
    Button& cmdDelByDt;
    ProgressBar& ProgressBar1;
    Button& cmdRebuild;
    Button& cmdCancel;
    Frame& Frame1;
    Button& cmdPath;
    Label& lblPath;
};

}  // namespace office::kesta
