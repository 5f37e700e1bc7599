#include "common/startup_password.h"
#include "platform/files/file_system.h"
#include "platform/forms/application.h"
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

TEST_F(VeqStart, AnotherProgramsInventoryIsReportedAsItsFileWouldBeAndKept) {
    const Table foreign("Inventory", {{"Name"}, {"Notes"}}, {{"Name", IndexKind::Primary}});
    const std::function<void()> files[] = {
        [] { replaceFile(DbPath, "a file of another program"); },
        [&] { createDatabase(DbPath, foreign); },
        [&] {
            createDatabase(DbPath, foreign);
            Database(DbPath, foreign).insert(Row(foreign).set("Name", "A RECIPE"));
        },
    };
    for (const auto& makeFile : files) {
        SoleAccess(DbPath).remove();
        makeFile();
        const std::string before = readFile(DbPath);
        expectMessage("Unrecognized database format: .\\VEQDATA.mdb", "FORM LOAD");
        start();
        endProgram();
        settle();
        EXPECT_TRUE(readFile(DbPath) == before);
    }
}

TEST_F(VeqStart, ANewOfficeHasTheHelpTopicAndTheDesksDealer) {
    office.addStartingData();
    start();
    EXPECT_EQ(text("frmRec"), "INVENTORY VER8.07 for SAMPLE MOTORS");
    whenShown("frmHelp", [] {
        EXPECT_THAT(text("RichTextBox1"), testing::StartsWith("RECORD ACTION KEYS"));
        click("cmdExit");
    });
    menu("mnuRecHlp");
}

}  // namespace
}  // namespace office::veq
