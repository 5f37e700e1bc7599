#include "common/windows/window_scaler.h"

#include "common/windows/retry_trap.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

class Scaling : public WindowTest {
protected:
    Window window{{.name = "window"}};
    Panel& deal = window.add<Panel>({.at = {0, 0, 15195, 9853}, .tag = "H#5740W#9435"});
    TextBox& box = deal.add<TextBox>({.at = {2600, 500, 940, 240}, .tag = "D:", .font = {"MS Serif", 6.75}});
    Label& caption = deal.add<Label>({.at = {1575, 0, 930, 240}, .tag = "D:L%"});
    CheckBox& check = deal.add<CheckBox>({.at = {0, 500, 1000, 240}, .tag = "D:W%"});
    TextBox& onTab = deal.add<TextBox>({.at = {2600, 500, 940, 240}, .tag = "T:", .font = {"MS Serif", 6.75}});
    int passes = 0;
    ScalingProfile profile{{{"D:", deal}, {"T:", deal, true}}, enlargeSerifControls, [this] { ++passes; }};
    WindowScaler scaler{window};
};

TEST_F(Scaling, ControlsKeepTheirProportionalPlacesHoweverOftenItIsCalled) {
    scaler.AdjToScreen(profile);
    scaler.AdjToScreen(profile);
    EXPECT_EQ(box.rect(), (Rect{4187, 858, 940, 280}));
    EXPECT_EQ(caption.rect(), (Rect{3104, 0, 930, 240}));
    EXPECT_EQ(check.rect(), (Rect{0, 858, 1610, 240}));
    EXPECT_EQ(onTab.rect(), (Rect{2600, 858, 940, 240}));
    EXPECT_EQ(onTab.font().size, 8);
    EXPECT_EQ(passes, 1);
}

TEST_F(Scaling, NothingMovesOnASmallScreen) {
    setScreen({9600, 7200});
    scaler.AdjToScreen(profile);
    EXPECT_EQ(box.rect(), (Rect{2600, 500, 940, 240}));
    EXPECT_EQ(passes, 0);
}

using Retrying = WindowTest;

TEST_F(Retrying, EveryThirdFailureOfACommandAsksTheUser) {
    RetryTrap trap;
    int tries = 0;
    const auto failUntil = [&](int success) {
        return [&tries, success] {
            if (++tries < success) throw RuntimeError(ErrorCode::DiskFull);
        };
    };
    EXPECT_TRUE(trap.attempt(failUntil(3)));

    expectQuestion("Disk full", Answer::Retry, "Test");
    expectQuestion("Disk full", Answer::Cancel);
    EXPECT_FALSE(trap.attempt(failUntil(100)));
    EXPECT_EQ(tries, 3 + 1 + 3);
}

}  // namespace
}  // namespace office
