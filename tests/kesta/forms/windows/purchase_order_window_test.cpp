#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

class PurchaseOrderWindow : public DeskTest {
protected:
    void SetUp() override { start(); }

    /// Its button is hidden, so no user can press it.
    void use(std::function<void()> work) {
        whenShown("frmPOInfo", std::move(work));
        control<Button>("cmdPOInfo").onClick.raise();
        settle();
    }

    std::vector<std::string> conditions() const { return {deal.POWarr.begin(), deal.POWarr.end()}; }
};

TEST_F(PurchaseOrderWindow, StoresEachLineAsItIsLeft) {
    deal.PODlrAdd[1] = "MATS";
    use([] {
        EXPECT_THAT(layoutFaults(), testing::IsEmpty());
        type(" 30 DAYS, \"ONLY\"  ");
        click("txtDlrAdd[0]");
        press("Home");
        type("TINT");
        EXPECT_EQ(text("txtDlrAdd[0]"), "TINT");
        press("F10 Alt+A");
        click("txtDlrAdd[9]");
        type(std::string(40, 'X'));
        press("Alt+E");
    });
    EXPECT_THAT(conditions(), testing::ElementsAre(" 30 DAYS ONLY", "", ""));
    EXPECT_EQ(deal.PODlrAdd[1], "MATS");
    EXPECT_EQ(deal.PODlrAdd[10], std::string(36, 'X'));
}

TEST_F(PurchaseOrderWindow, WritesTheReadyMadeLinesFromTheDealsOwnServiceContract) {
    deal.SrvCo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    deal.SrvTerms = "12 MO./12000 Mi.";
    deal.LseSrvCo = "LEASE CARE";
    deal.LseSrvTerms = "36 MO./36000 Mi.";
    use([] { press("Alt+S Alt+A Alt+E"); });
    EXPECT_THAT(conditions(), testing::ElementsAre("", "SOLD ASIS NO WARRANTY EXPRESSED OR IMPLIED",
                                                   "EXCEPT ABCDEFGHIJKLMNOPQRST 12 MO./12000 Mi."));
    menu("mnuBuyLease");
    use([] { press("Tab Tab Alt+S Alt+E"); });
    EXPECT_EQ(deal.POWarr[3], "EXCEPT LEASE CARE 36 MO./36000 Mi.");
}

TEST_F(PurchaseOrderWindow, GrowsWithTheScreen) {
    setScreen({12000, 9000});
    use([] {
        EXPECT_EQ(control("txtDlrAdd[0]").rect(), (Rect{150, 2475, 4969, 270}));
        EXPECT_EQ(control("cmdExit").rect(), (Rect{5400, 5400, 615, 255}));
        closeWindow();
    });
}

}  // namespace
}  // namespace office::kesta
