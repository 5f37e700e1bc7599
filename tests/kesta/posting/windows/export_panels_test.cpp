#include "kesta/posting/loan_export.h"
#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_store.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/windows/stored_deal_test.h"

namespace office::kesta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ExportPanelsTest : public StoredDealTest {
protected:
    ExportPanelsTest() {
        createWithFolder(logFile, orvlog::logTable());
        createWithFolder(loanFile, loanTable());
    }

    static Database log() { return {logFile, orvlog::logTable()}; }
    static Database loans() { return {loanFile, loanTable()}; }

    void inWindow(std::string_view key, std::function<void()> work) {
        whenShown("frmMisc", std::move(work));
        press(key);
    }
    void exportAtOnce(std::string_view key) {
        inWindow(key, [] { press("Alt+E"); });
    }
};

TEST_F(ExportPanelsTest, ALoggedDealIsFinalized) {
    inWindow("Ctrl+E", [] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        EXPECT_EQ(text("txtDelDT"), "03/15/2024");
        click("chkDelivered");
        click("chkSCElig");
        press("Shift+Tab Shift+Tab Shift+Tab");
        type("1/x5/15");
        press("Alt+E");
    });
    const Row row = log().rows().at(0);
    EXPECT_EQ(row["DelDT"], Value(Date(2015, 1, 5)));
    EXPECT_TRUE(row["Delivered"].isYes());
    EXPECT_EQ(row.text("LAHElig") + row.text("SrvElig"), "NY");
    expectStatus("F");

    // Changed and exported again, it keeps the file that goes with its row.
    fill(dealBox(retail_box::CashPrice), "21000");
    expectMessage("Duplicate Stock #'s not allowed.\r\rDeal not exported!", "KESTA");
    exportAtOnce("Ctrl+E");
    expectFileHolds("F", "386.65");
}

// At 6 % a loan of 21,000 costs 405.98 a month for 60 months, and at the buy rate of 5 % 396.29.
TEST_F(ExportPanelsTest, TheLogTakesTheRecapOfTheDealAsItIsNow) {
    enterRecap([] {
        click("chkComm2");
        fill(recapBox(recap_box::Comm2), "100");
    });
    fill(dealBox(retail_box::CashPrice), "21000");
    exportAtOnce("Ctrl+E");

    const Row row = log().rows().at(0);
    EXPECT_EQ(row.text("UnitPrft"), "3000.00");
    EXPECT_EQ(row.text("SmComm1"), "750.00");
    EXPECT_EQ(row.text("SmComm2"), "100.00");
    EXPECT_EQ(row.text("FinRes"), "290.70");  // half of 60 times 9.69
    expectFileHolds("F", "405.98");
}

TEST_F(ExportPanelsTest, ADealThatIsNotLoggedKeepsItsStatus) {
    inWindow("Ctrl+E", [this] {
        expectMessage("ERROR - INVALID DATE");
        fill("txtDelDT", "2/30/15");
        EXPECT_EQ(text("txtDelDT"), "");
        press("Alt+X");
    });

    // The deal is stored only along with its row, so what the log refuses changes no file.
    deal.By.City = "A CITY WITH TOO LONG A NAME";
    expectMessage(HasSubstr("ByCity takes at most 15"), "MISC - ORV EXPORT CMD");
    exportAtOnce("Ctrl+E");
    EXPECT_EQ(log().count(), 0);

    deal.By.City = "ANYTOWN";
    expectMessage(HasSubstr("Disk full"), "MISC - ORV EXPORT CMD");
    {
        const FullDisk disk(100);
        exportAtOnce("Ctrl+E");
    }
    EXPECT_EQ(log().count(), 0);

    log().insert(Row(orvlog::logTable()).set("LNKey", "OTHER4512").set("StkNbr", "4512"));
    expectMessage("Duplicate Stock #'s not allowed.\r\rDeal not exported!", "KESTA");
    exportAtOnce("Ctrl+E");
    expectStatus("W");
    EXPECT_EQ(readFile("..\\DEALS\\4512.W"), "the deal");
}

TEST_F(ExportPanelsTest, ALoanGoesUnderTheStockNumberOnceAndLeavesTheStatus) {
    exportAtOnce("Ctrl+T");
    expectMessage("Duplicate Loan #'s not allowed.\r\rDeal not exported!", "KESTA");
    exportAtOnce("Ctrl+T");
    ASSERT_EQ(loans().count(), 1);
    EXPECT_EQ(loans().rows()[0].text("LoanNbr"), "4512");

    replaceFile(loanFile, std::string(4096, 'x'));
    expectMessage(HasSubstr("PK_Loan"), "MISC - PK EXPORT CMD");
    exportAtOnce("Ctrl+T");
    expectStatus("W");
}

TEST_F(ExportPanelsTest, ALoanWithoutANumberWaitsForOne) {
    deal.Sale1.StkNbr = blanks(8);
    inWindow("Ctrl+T", [this] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        press("End");
        expectMessage("CAN'T EXPORT WITHOUT A LOAN NUMBER", "KESTA");
        click("cmdPKExpt");
        type("L-1' 234567");
        press("Alt+E");
    });
    EXPECT_EQ(loans().rows().at(0).text("LoanNbr"), "L-123456");
}

}  // namespace
}  // namespace office::kesta
