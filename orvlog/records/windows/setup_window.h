#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office::orvlog {

/// Edits the settings file. The record window is disabled for as long as this one is loaded.
class OrvSetUp : public Window {
public:
    explicit OrvSetUp(Window& recordWindow);

private:
    void Form_Load();
    void cmdOK_Click();

    Window& recordWindow_;
    TextBox& Text1;
    CheckBox& chkPW;
};

}  // namespace office::orvlog
