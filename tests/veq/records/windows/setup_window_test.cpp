#include "platform/files/file_system.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/records/windows/veq_main.h"

namespace office::veq {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

class SetupWindow : public InventoryWindowTest {
protected:
    SetupWindow() { stock("A1", {{"Status", "D"}}); }

    void inSetup(std::function<void()> work) {
        whenShown("VeqSetup", std::move(work));
        press("Ctrl+Alt+=");
    }

    static Settings storedSettings() {
        SkippedSteps skipped;
        return loadSettings(skipped);
    }
};

TEST_F(SetupWindow, OkStoresTheSettingsAndTheRecordWindowFollows) {
    start();
    inSetup([] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        fill("Text1", "Example Motors  ");
        for (const char* option : {"chkLength", "chkDemo", "chkBluebook", "chkCheep"}) click(option);
        fill("txtURL", "ftp.example.com ");
        fill("txtBGClr", "#12345678");
        click("cmdOK");
    });

    Settings expected = defaultSettings();
    expected.DlrName = "Example Motors";
    expected.OptLength = expected.OptDemoRental = expected.OptCheapFirst = true;
    expected.OptBluebook = false;
    expected.FtpURL = "ftp.example.com";
    expected.WebListBG = "#123456";
    EXPECT_EQ(storedSettings(), expected);
    EXPECT_EQ(text("lblBody"), "Length");
    EXPECT_FALSE(control("mnuBluebook").visible());
    EXPECT_THAT(items("cboStatus"), ElementsAre("N", "U", "O", "D", "R"));

    inSetup([] {
        click("chkDemo");
        click("cmdOK");
    });
    EXPECT_THAT(items("cboStatus"), ElementsAre("N", "U", "O"));
    EXPECT_EQ(text("cboStatus"), "D");
}

TEST_F(SetupWindow, TheWebSiteSurvivesCancelAndTurningTheOptionOffAndOn) {
    Settings settings = defaultSettings();
    settings.FtpPassword = "open sesame";
    saveSettings(settings);
    start();
    inSetup([] {
        click("chkWebPage");
        press("Esc");
    });
    EXPECT_TRUE(control("mnuWebPage").visible());

    for (const bool on : {false, true}) {
        inSetup([on] {
            click("chkWebPage");
            EXPECT_EQ(control("fraWebPage").visible(), on);
            click("cmdOK");
        });
        EXPECT_EQ(control("mnuWebPage").visible(), on);
        EXPECT_EQ(storedSettings().FtpPassword, "open sesame");
    }
}

TEST_F(SetupWindow, SettingsThatCannotBeWrittenAreReportedAndHoldForThisRun) {
    start();
    const FullDisk full;
    inSetup([this] {
        click("chkCoach");
        expectMessage(_, "SETUP - OK CMD");
        click("cmdOK");
    });
    EXPECT_TRUE(control("txtVeq[17]").visible());
    EXPECT_FALSE(ExistFile(settingsFile));
}

}  // namespace
}  // namespace office::veq
