#include "kesta/storage/deal_status.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using Names = std::vector<std::string>;

class DealStatusTest : public testing::Test {
protected:
    DealStatusTest() {
        makeFolder(dealFolder);
        deal.Sale1.StkNbr = "A451    ";
    }

    static void storeOnly(const Names& names) {
        for (const std::string& name : listFiles(dealFolder)) deleteFile(dealFolder + name);
        for (const std::string& name : names) replaceFile(dealFolder + name, name);
    }

    ScratchOffice office;
    Deal deal;
    std::string openFile;
};

TEST_F(DealStatusTest, RenamesTheWorkingFileElseTheOtherOne) {
    const struct {
        DealStatus status;
        Names before, after;
    } cases[] = {
        {DealStatus::Recapped, {"A451.W"}, {"A451.R"}},
        {DealStatus::Recapped, {"A451.F"}, {"A451.R"}},
        {DealStatus::Recapped, {"A451.F", "A451.W"}, {"A451.F", "A451.R"}},
        {DealStatus::Recapped, {"A451.R", "B7.W"}, {"A451.R", "B7.W"}},
        {DealStatus::Finalized, {"A451.R"}, {"A451.F"}},
        {DealStatus::Finalized, {"A451.R", "A451.W"}, {"A451.F", "A451.R"}},
        {DealStatus::Finalized, {}, {}},
    };
    for (const auto& [status, before, after] : cases) {
        storeOnly(before);
        deal.DealStat = deal.LseDealStat = "W";
        markDeal(deal, status, openFile);
        EXPECT_EQ(listFiles(dealFolder), after);
        EXPECT_EQ(deal.DealStat + deal.LseDealStat, status == DealStatus::Recapped ? "RR" : "FF");
        EXPECT_EQ(openFile, "");
    }
}

TEST_F(DealStatusTest, TheRememberedPathFollowsOnlyItsOwnFile) {
    for (const char* spelling : {"..\\DEALS\\A451.W", "C:\\deals\\a451.w"}) {
        storeOnly({"A451.W"});
        openFile = spelling;
        markDeal(deal, DealStatus::Recapped, openFile);
        EXPECT_EQ(openFile, "..\\DEALS\\A451.R");
    }

    replaceFile("A451.R", "a copy kept elsewhere");
    openFile = "A451.R";
    markDeal(deal, DealStatus::Finalized, openFile);
    EXPECT_EQ(openFile, "A451.R");
}

TEST_F(DealStatusTest, NeverReplacesAFileOrFollowsAnUnsafeStockNumber) {
    storeOnly({"A451.R", "A451.W"});
    openFile = "..\\DEALS\\A451.W";
    EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [&] { markDeal(deal, DealStatus::Recapped, openFile); }));
    EXPECT_EQ(readFile("..\\DEALS\\A451.R"), "A451.R");
    EXPECT_EQ(openFile, "..\\DEALS\\A451.W");

    for (const char* stockNumber : {"A*", "..\\DEALS\\A451"}) {
        deal.Sale1.StkNbr = stockNumber;
        markDeal(deal, DealStatus::Finalized, openFile);
        EXPECT_EQ(listFiles(dealFolder), (Names{"A451.R", "A451.W"}));
    }
}

}  // namespace
}  // namespace office::kesta
