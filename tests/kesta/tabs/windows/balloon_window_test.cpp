#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

class BalloonWindowTest : public DeskTest {
protected:
    /// 20,000 at 6 % over 36 months: 608.43 a month without a balloon.
    void SetUp() override {
        start();
        enterLoan();
        fill(dealBox(retail_box::Term), "36");
    }

    static void enterFigures() {
        for (const char* figure : {"30000", "50", "01500", "1250", ".15"}) {
            type(figure);
            press("Tab");
        }
    }
};

TEST_F(BalloonWindowTest, TheBalloonIsWorkedOutAndNeverTyped) {
    whenShown("frmBLN", [] {
        EXPECT_THAT(layoutFaults(), testing::IsEmpty());
        enterFigures();
        EXPECT_EQ(text("txtBMSRP"), "30000.00");
        EXPECT_EQ(text("txtBCMi"), "01500");
        EXPECT_EQ(text("lblMaxBLN"), "15000.00");
        EXPECT_EQ(text("lblExMlChg"), "1350.00");
        type("12000");
        press("Tab Ctrl+F1");
        EXPECT_EQ(text("txtBLN"), "13650.00");
        EXPECT_EQ(focused(), "txtBMSRP");
        press("Alt+O");
    });
    click("cmdBalloon");
    EXPECT_EQ(text(dealBox(retail_box::Balloon)), "13650.00");
    EXPECT_EQ(focused(), dealBox(retail_box::BlnDueDt));
    press("Tab");
    // 35 payments repay 20,000 less the balloon's present value of 11,406.55.
    EXPECT_EQ(text("lblMPAmt"), "268.24");
}

TEST_F(BalloonWindowTest, CancelTakesTheBalloonAwayAndKeepsItsFigures) {
    whenShown("frmBLN", [] {
        enterFigures();
        closeWindow();
    });
    click("cmdBalloon");
    EXPECT_EQ(deal.Balloon, 13650_money);

    whenShown("frmBLN", [this] {
        EXPECT_EQ(text("txtBFctr"), "50.00");
        whenShown("frmHelp", [] { press("Esc"); });
        press("Alt+H");
        click("cmdCancel");
    });
    click("cmdBalloon");
    press("Tab");
    EXPECT_EQ(deal.Balloon, 0_money);
    EXPECT_EQ(deal.Msrp, 30000_money);
    EXPECT_NEAR(deal.MoPmt.toDouble(), 608.435, 0.0051);
}

}  // namespace
}  // namespace office::kesta
