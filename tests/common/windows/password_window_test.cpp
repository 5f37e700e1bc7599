#include "common/windows/password_window.h"

#include "common/startup_password.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using PasswordWindow = WindowTest;

TEST_F(PasswordWindow, AsksUntilTheEntryIsRightInAnyCase) {
    StartupPassword().set("Open Sesame");
    whenShown("frmPW", [this] {
        EXPECT_THAT(layoutFaults(), testing::IsEmpty());
        for (const char* wrong : {"", "open s"}) {
            type(wrong);
            expectMessage("PASSWORK INCORRECT");
            click("Command1");
            EXPECT_EQ(text("Text1"), "");
            EXPECT_EQ(focused(), "Text1");
        }
        press("Esc");
        type("open sesame");
        press("Enter");
    });
    EXPECT_TRUE(askStartupPassword());
}

TEST_F(PasswordWindow, GivingUpNeverPassesEvenWithTheRightEntryTyped) {
    StartupPassword().set("SESAME");
    for (void (*giveUp)() : {+[] { click("Command2"); }, &closeWindow}) {
        whenShown("frmPW", [giveUp] {
            type("SESAME");
            giveUp();
        });
        EXPECT_FALSE(askStartupPassword());
    }
}

TEST_F(PasswordWindow, WithNoPasswordSetItSaysHowToSetOne) {
    expectMessage(testing::HasSubstr("set-password"));
    EXPECT_FALSE(askStartupPassword());
}

}  // namespace
}  // namespace office
