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

    /// The file as it was stored, under any spelling of its path.
    static KeptFile kept(const std::string& path, const std::string& fileName) { return {path, fileName}; }

    ScratchOffice office;
    Deal deal;
};

TEST_F(DealStatusTest, RenamesOnlyTheDesksOwnFile) {
    const struct {
        DealStatus status;
        Names before;
        std::string own;
        Names after;
    } cases[] = {
        {DealStatus::Recapped, {"A451.W"}, "A451.W", {"A451.R"}},
        {DealStatus::Recapped, {"A451.F"}, "A451.F", {"A451.R"}},
        {DealStatus::Finalized, {"A451.R"}, "A451.R", {"A451.F"}},
        {DealStatus::Recapped, {"A451.R", "B7.W"}, "A451.R", {"A451.R", "B7.W"}},
        {DealStatus::Finalized, {}, "A451.W", {}},
        // Another deal's file under the stock number, and one that has not the desk's own name.
        {DealStatus::Recapped, {"A451.W"}, "", {"A451.W"}},
        {DealStatus::Finalized, {"A451.W"}, "B7.W", {"A451.W"}},
    };
    for (const auto& [status, before, own, after] : cases) {
        SCOPED_TRACE(testing::PrintToString(before) + " " + own);
        storeOnly(before);
        deal.DealStat = deal.LseDealStat = "W";
        KeptFile ownFile = kept(dealFolder + own, own);
        const KeptFile asBefore = ownFile;
        markDeal(deal, status, ownFile);
        EXPECT_EQ(listFiles(dealFolder), after);
        EXPECT_EQ(deal.DealStat + deal.LseDealStat, status == DealStatus::Recapped ? "RR" : "FF");
        EXPECT_EQ(ownFile.path, after == before ? asBefore.path : dealFolder + after.front());
        EXPECT_EQ(ownFile.content, asBefore.content);
    }
}

TEST_F(DealStatusTest, TheOwnFileIsKnownByItsBytesUnderAnyPathThatNamesIt) {
    for (const char* spelling : {"..\\DEALS\\A451.W", "C:\\deals\\a451.w"}) {
        storeOnly({"A451.W"});
        KeptFile ownFile = kept(spelling, "A451.W");
        markDeal(deal, DealStatus::Recapped, ownFile);
        EXPECT_EQ(ownFile, (KeptFile{"..\\DEALS\\A451.R", "A451.W"}));
    }

    // Replaced by another desk under the same name, the file is another deal's.
    storeOnly({"A451.W"});
    replaceFile("..\\DEALS\\A451.W", "another deal");
    KeptFile ownFile = kept("..\\DEALS\\A451.W", "A451.W");
    markDeal(deal, DealStatus::Finalized, ownFile);
    EXPECT_EQ(listFiles(dealFolder), Names{"A451.W"});
    EXPECT_EQ(ownFile.path, "..\\DEALS\\A451.W");

    replaceFile("A451.R", "a copy kept elsewhere");
    ownFile = kept("A451.R", "a copy kept elsewhere");
    markDeal(deal, DealStatus::Finalized, ownFile);
    EXPECT_EQ(ownFile.path, "A451.R");
}

TEST_F(DealStatusTest, NeverReplacesAFileOrFollowsAnUnsafeStockNumber) {
    storeOnly({"A451.R", "A451.W"});
    KeptFile ownFile = kept("..\\DEALS\\A451.W", "A451.W");
    EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [&] { markDeal(deal, DealStatus::Recapped, ownFile); }));
    EXPECT_EQ(readFile("..\\DEALS\\A451.R"), "A451.R");
    EXPECT_EQ(ownFile.path, "..\\DEALS\\A451.W");

    for (const char* stockNumber : {"A*", "..\\DEALS\\A451"}) {
        deal.Sale1.StkNbr = stockNumber;
        markDeal(deal, DealStatus::Finalized, ownFile);
        EXPECT_EQ(listFiles(dealFolder), (Names{"A451.R", "A451.W"}));
    }
}

}  // namespace
}  // namespace office::kesta
