#include "common/startup_password.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/records/settings.h"

namespace office::veq {
namespace {

using VeqStart = InventoryWindowTest;

TEST_F(VeqStart, ThePasswordOptionKeepsTheWindowShutUntilThePasswordIsGiven) {
    StartupPassword().set("GATE");
    saveSettings({.DlrName = "Example Motors", .OptPassWrd = true});
    whenShown("frmPW", [] { click("Command2"); });
    start();
    EXPECT_EQ(front(), "");

    whenShown("frmPW", [] {
        type("gate");
        press("Enter");
    });
    start();
    EXPECT_EQ(text("frmRec"), "INVENTORY VER8.07 for Example Motors");
}

TEST_F(VeqStart, ANewOfficeHasTheHelpTopic) {
    office.addStartingData();
    start();
    whenShown("frmHelp", [] {
        EXPECT_THAT(text("RichTextBox1"), testing::StartsWith("RECORD ACTION KEYS"));
        click("cmdExit");
    });
    menu("mnuRecHlp");
}

}  // namespace
}  // namespace office::veq
