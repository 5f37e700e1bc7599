#include "kesta/posting/posting_file.h"
#include "kesta/storage/deal_store.h"
#include "platform/files/record_file.h"
#include "tests/kesta/posting/windows/stored_deal_test.h"

namespace office::kesta {
namespace {

using testing::HasSubstr;

class PostDealTest : public StoredDealTest {
protected:
    /// The menu item is hidden, so its handler is run directly.
    static void post() {
        worksheet().menus.mnuPostDeal.onClick.raise();
        settle();
    }

    void confirm() { expectQuestion("POST DEAL", Answer::Ok, "KESTA"); }
};

TEST_F(PostDealTest, PostsThePricedDealOnceAndFinalizesIt) {
    fill("cboSalesPers", "PAT");
    fill(dealBox(retail_box::CashDown), "1500");
    deal.Recap.Acv = 800_money;
    confirm();
    post();

    const std::string zero = "    0.00";
    const std::string record = "4512  031524     000PAT" + blanks(22) + "18500.00 60" + zero + " 1500.00" + zero +
                               zero + "        800.00      " + zero + zero + zero + zero + zero + blanks(35) + " 0" +
                               zero + zero + zero + zero + zero + zero + zero + zero + zero + "20000.00" + blanks(45) +
                               "SAMPLE" + blanks(184) + "\r\n";
    EXPECT_EQ(readFile(postingFile), record);
    expectStatus("F");

    confirm();
    expectMessage("RECORD ALREADY EXISTS! CAN'T POST RECORD", "KESTA");
    post();
    EXPECT_EQ(readFile(postingFile), record);
}

// At 6 % a loan of 21,000 costs 405.98 a month for 60 months, and at the buy rate of 5 % 396.29: a reserve of half
// 60 times 9.69.
TEST_F(PostDealTest, PostsTheReserveOfTheDealAsItIsNow) {
    enterRecap();
    fill(dealBox(retail_box::CashPrice), "21000");
    confirm();
    post();
    EXPECT_EQ(mid(readFile(postingFile), 242, 8), "  290.70");
    expectFileHolds("F", "405.98");
}

TEST_F(PostDealTest, ALeaseWithTwoTradesIsAskedToPartItsOwnCashValue) {
    enterLease();
    deal.Trd2.Year = "2009";
    deal.Recap.Acv = 1_money;
    deal.LseRecap.Acv = 3500_money;
    for (const auto& noAnswer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        expectInput("WHAT PORTION OF  3500.00 ACV IS FOR 2nd TRADE", noAnswer);
        post();
        EXPECT_FALSE(ExistFile(postingFile));
    }
    expectInput(testing::_, "500");
    post();
    EXPECT_EQ(mid(readFile(postingFile), 95, 22), " 3000.00        500.00");
}

TEST_F(PostDealTest, ADealThatIsNotPostedKeepsItsStatus) {
    deal.Sale1.StkNbr = "    ";
    post();
    deal.Sale1.StkNbr = "4512";

    expectQuestion("POST DEAL", Answer::Cancel);
    post();

    // The deal is stored before it is posted.
    confirm();
    expectMessage(HasSubstr("Disk full"), storeTitle);
    {
        const FullDisk disk(100);
        post();
    }
    EXPECT_FALSE(ExistFile(postingFile));

    deal.SrvMonths = "120";
    confirm();
    expectMessage(HasSubstr("Service contract months 120"), "DO POST DEAL");
    post();

    EXPECT_EQ(fileSize(postingFile), 0);
    expectStatus("W");
}

TEST_F(PostDealTest, AFileThatAnotherDeskHoldsIsTriedAgainUntilCancelled) {
    const RecordFile otherDesk(postingFile, postingRecordLength, RecordFile::Access::Update);
    confirm();
    expectQuestion("FILE ALREADY OPEN! TRY AGAIN", Answer::Ok, "KESTA");
    expectQuestion("FILE ALREADY OPEN! TRY AGAIN", Answer::Cancel, "KESTA");
    post();
    expectStatus("W");
}

// A folder in the finalized file's place is no deal for the store to remove, and the rename cannot replace it.
TEST_F(PostDealTest, APostedDealWhoseFileCannotBeRenamedIsStillFinalized) {
    makeFolder("..\\DEALS\\4512.F");
    replaceFile("..\\DEALS\\4512.F\\older", "an older deal");
    confirm();
    expectMessage(HasSubstr("already exists"), "DO POST DEAL");
    post();
    EXPECT_EQ(fileSize(postingFile), 502);
    EXPECT_EQ(text("lblDealStat"), "F");
    EXPECT_EQ(readFile("..\\DEALS\\4512.F\\older"), "an older deal");
}

}  // namespace
}  // namespace office::kesta
