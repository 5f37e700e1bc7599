#include <cstdlib>

#include "platform/files/file_system.h"
#include "tests/veq/records/windows/inventory_window_test.h"

namespace office::veq {
namespace {

using testing::HasSubstr;

class StockCardWindow : public InventoryWindowTest {
protected:
    StockCardWindow() {
        stock("A1");
        start();
    }
};

TEST_F(StockCardWindow, NudgesTheCardAndPrintsWhatTheBoxesShow) {
    setenv("LPT1", (office.root() + "/cards.prn").c_str(), 1);
    fill("txtVeq[5]", "UNSAVED");
    press("Ctrl+S");
    EXPECT_THAT(layoutFaults(), testing::IsEmpty());
    press("Alt+U Alt+D");
    EXPECT_EQ(readFile("C:\\cards.prn"), "\0333\1\r\n\r\n\r\n\r\n\0333\1\033]\033]\033]\033]");

    press("Enter");
    EXPECT_THAT(readFile("C:\\cards.prn"), HasSubstr("UNSAVED"));
    EXPECT_EQ(front(), "frmRec");
    EXPECT_TRUE(control("frmRec").enabled());
}

TEST_F(StockCardWindow, AFailedPrintKeepsTheWindowOverTheDisabledRecords) {
    setenv("LPT1", "/dev/full", 1);
    press("Ctrl+S");
    expectMessage(HasSubstr("full"), "I.F - PG UP CMD");
    press("Alt+U");
    expectQuestion(HasSubstr("full"), Answer::Cancel);
    press("Enter");
    EXPECT_EQ(front(), "frmInsertForm");
    EXPECT_FALSE(control("frmRec").enabled());

    closeWindow();
    EXPECT_TRUE(control("frmRec").enabled());
}

}  // namespace
}  // namespace office::veq
