#include "kesta/worksheet/windows/side_windows.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using PrintFormsTest = DeskTest;

TEST_F(PrintFormsTest, AnOfficeWithOnePrinterIsNotAsked) {
    start();
    showMiscWindow('F');
    EXPECT_EQ(deal.PrtSet, "3131");
    EXPECT_EQ(deal.DlrIndex, ownDealer);
}

TEST_F(PrintFormsTest, OkNotesTheOldAndTheNewPrinterAndExitChangesNeither) {
    configure([](Settings& settings) { settings.OptPrtBoth = true; });
    start();
    whenShown("frmMisc", [] {
        EXPECT_THAT(layoutFaults(), testing::IsEmpty());
        EXPECT_EQ(text("lstDlrs"), "SAMPLE MOTORS");
        press("Left Alt+O");
    });
    showMiscWindow('F');
    EXPECT_EQ(deal.PrtSet, "3100");

    whenShown("frmMisc", [] { press("Right Alt+X"); });
    showMiscWindow('F');
    EXPECT_EQ(deal.DlrIndex, printingCancelled);
    EXPECT_EQ(deal.PrtSet, "3100");
    EXPECT_EQ(KSFlags.settings.PrtType, 0);
}

}  // namespace
}  // namespace office::kesta
