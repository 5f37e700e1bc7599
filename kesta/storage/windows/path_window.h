#pragma once

#include <optional>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// Lets the user choose another folder of deals, starting from the office's own.
class frmPath : public Window {
public:
    frmPath();

    /// In full, and ending in "\". None unless the window was closed by Apply.
    const std::optional<std::string>& chosenFolder() const { return chosenFolder_; }

private:
    void Form_Load();
    void fitToScreen();
    void Drive1_Change();
    void cmdApply_Click();

    Button& cmdApply;
    Button& cmdCancel;
    FolderList& Dir1;
    DriveList& Drive1;
    Label& Label1;
    std::optional<std::string> chosenFolder_;
};

}  // namespace office::kesta
