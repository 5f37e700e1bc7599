#include "kesta/storage/deal_file.h"
#include "kesta/worksheet/start_up.h"
#include "platform/system/process.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"

namespace office::kesta {
namespace {

constexpr char desk[] = "^KESTA - ";
constexpr char editor[] = "^DORNEL";

/// The real deal desk and list editor, used from the keyboard alone.
class ListEditorRoundTrip : public testing::Test {
protected:
    ListEditorRoundTrip() {
        office.addStartingData();
        ScratchOffice::addProgram("Kesta", "Kesta");
        ScratchOffice::addProgram("Dornel", "Dornel");
    }

    void addSalesperson(const std::string& name) const {
        display.enter(editor);
        display.press("Down Down Down Return");
        display.type(name);
        display.press("alt+a alt+s");
    }

    void leaveEditorPastItsWarning() const {
        display.press("alt+x");
        display.enter("^DORNEL - Exit");
        display.press("alt+o");
        display.waitUntilGone(editor);
    }

    /// Stores the open deal under a new number, which is how to see what the desk holds.
    Deal storedAs(const std::string& stockNumber) const {
        display.press("F6");
        display.enter("^STORE DEAL");
        display.type(stockNumber);
        display.press("Return");
        display.waitUntilGone("^STORE DEAL");
        Messages messages;
        return readDealFile("..\\DEALS\\" + stockNumber + ".W", messages).deal;
    }

    ScratchOffice office;
    VirtualDisplay display;
};

TEST_F(ListEditorRoundTrip, TheStoredDealComesBackWithTheNewList) {
    // The blank in its name must survive both command lines.
    constexpr char dealFile[] = "..\\DEALS\\A 4512.W";
    StoredDeal stored;
    startBlankDeal(stored.deal);
    stored.deal.Sale1.StkNbr = "A 4512";
    stored.deal.By.LName = "SAMPLE";
    stored.deal.CashPrice = 20000_money;
    writeDealFile(dealFile, stored);

    startProgram("Kesta", std::string(dealFile) + "|");
    display.enter(desk);
    display.press("ctrl+F1");
    display.waitUntilGone(desk);

    addSalesperson("AARON NEWCOMER");
    leaveEditorPastItsWarning();

    // The desk opens in its list of salespeople, where the newcomer is the first.
    display.enter(desk);
    display.press("Down");
    const Deal returned = storedAs("COPY");
    EXPECT_EQ(returned.SalesP, "AARON NEWCOMER");
    EXPECT_EQ(returned.By.LName, "SAMPLE");
    EXPECT_EQ(returned.CashPrice, 20000_money);

    display.enter(desk);
    display.press("ctrl+x");
    display.waitUntilGone(desk);
}

}  // namespace
}  // namespace office::kesta
