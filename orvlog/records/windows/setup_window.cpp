#include "orvlog/records/windows/setup_window.h"

#include "orvlog/records/windows/orv_main.h"
#include "platform/files/file_system.h"

namespace office::orvlog {

OrvSetUp::OrvSetUp(Window& recordWindow)
    : Window({.name = "OrvSetUp", .at = {0, 0, 4440, 2160}, .text = "Orv SETUP"}),
      recordWindow_(recordWindow),
      Text1(add<TextBox>({.name = "Text1", .at = {180, 390, 3960, 300}, .tip = "Enter Dealer Name"})),
      chkPW(add<CheckBox>({.name = "chkPW", .at = {180, 810, 3960, 255}, .text = "Include Password"})) {
    add<Label>({.name = "Label1", .at = {180, 150, 3960, 210}, .text = "Dealer Name"});
    add<Button>({.name = "cmdOK", .at = {1620, 1220, 1200, 360}, .text = "OK", .tip = "Accept and Save Settings"})
        .onClick("SETUP - OK CMD", [this] { cmdOK_Click(); });
    add<Button>({.name = "cmdCancel",
                 .at = {2940, 1220, 1200, 360},
                 .text = "CANCEL",
                 .tip = "Exit without Change & Save",
                 .isCancel = true})
        .onClick("SETUP - CANCEL CMD", [this] { unload(); });

    onLoad("SETUP - FORM LOAD", [this] { Form_Load(); });
    onUnload("SETUP - FORM UNLOAD", [this] { recordWindow_.setEnabled(true); });
}

void OrvSetUp::Form_Load() {
    recordWindow_.setEnabled(false);
    if (!ExistFile(settingsFile)) return;

    Settings settings{DlrName};
    SkippedSteps steps;
    steps.attempt([&] { readSettings(settings); });
    DlrName = settings.DlrName;
    Text1.setText(DlrName);
    chkPW.setChecked(settings.asksForPassword);
    steps.raiseLastFailure();
}

void OrvSetUp::cmdOK_Click() {
    const Settings settings{dealerNameFrom(Text1.text()), chkPW.checked()};
    // The new name holds for this run even when it cannot be written.
    DlrName = settings.DlrName;
    recordWindow_.setText(std::string("Orvlog  ") + VerText + " " + DlrName + " ");
    unload();
    writeSettings(settings);
}

}  // namespace office::orvlog
