#include "kesta/storage/deal_store.h"

#include <filesystem>

#include "kesta/storage/deal_file.h"
#include "tests/kesta/storage/another_desk.h"
#include "tests/kesta/storage/stored_deals.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

auto titled(std::string_view title) {
    return Field(&Message::title, title);
}

class DealStoreTest : public testing::Test {
protected:
    DealStoreTest() { BuildFile(pendingIndexPath()); }

    static DealName named(std::string_view text) { return DealName::typed(dealFolder, text, DealStatus::Working); }

    Deal store(std::string_view name, std::string_view buyer = "SAMPLE") {
        stored.deal.By.LName = buyer;
        return storeAsAnotherDesk(stored, named(name), messages);
    }

    void rebuild() {
        rebuildPendingIndex([](const std::string&) {}, messages);
    }

    ScratchOffice office;
    StoredDeal stored;
    Messages messages;
};

TEST_F(DealStoreTest, NamesAFileByStockNumberAndStatus) {
    const std::pair<const char*, const char*> names[] = {
        {"4512  ", "4512.W"}, {"4512.R", "4512.R"}, {"4512.f ", "4512.F"}, {"45.12", "45.12.W"}, {"W", "W.W"}};
    for (const auto& [typed, fileName] : names) EXPECT_EQ(named(typed).path(), std::string(dealFolder) + fileName);
}

TEST_F(DealStoreTest, KeepsOneFileAndOneRowForEachStockNumber) {
    stored.deal.Sale1 = {.Year = "2024", .Make = "FABLE", .Model = "COMET", .Body = "4DR", .SerialNo = "VIN1"};
    store("4512");
    store("45120");
    const Deal deal = store("4512.F", "O'HARA");

    EXPECT_EQ(deal.Sale1.StkNbr, "4512");
    EXPECT_EQ(deal.DealStat + deal.LseDealStat, "FF");
    EXPECT_THAT(dealFiles(), ElementsAre("4512.F", "45120.W"));
    EXPECT_THAT(indexedDeals(), ElementsAre("4512 O'HARA", "45120 SAMPLE"));
    EXPECT_EQ(Database(pendingIndexPath(), pendingTable()).rows()[0].text("Vehicle"), "2024 FABLE COMET 4DR VIN1");
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DealStoreTest, AFailedWriteLeavesFilesAndIndexAsTheyWere) {
    store("4512");
    const std::string before = readFile(named("4512").path());
    for (const char* name : {"4512.W", "4512.R"}) {
        const FullDisk disk(1000);
        EXPECT_TRUE(failureOf([&] { store(name, "OTHER"); }));
    }
    EXPECT_THAT(dealFiles(), ElementsAre("4512.W"));
    EXPECT_EQ(readFile(named("4512").path()), before);
    EXPECT_THAT(indexedDeals(), ElementsAre("4512 SAMPLE"));
}

TEST_F(DealStoreTest, AnUnsafeStockNumberNamesNoFile) {
    store("4512");
    // With ".W" a name of 255 bytes is the longest a file system takes; a character such as "\xE9" takes two.
    const std::string longest(253, 'L');
    const std::string unsafe[] = {
        "*",  "451?",        "..\\DEALS\\4512",        "./4512", "C:4512", "45\t12", ".W", ".", "..", "..W",
        ".5", longest + "L", std::string(127, '\xE9'),
    };
    for (const std::string& text : unsafe) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(named(text).existsWithAnyStatus());
        EXPECT_TRUE(raises(ErrorCode::PathAccess, [&] { store(text); }));
        EXPECT_TRUE(raises(ErrorCode::FileNotFound, [&] { deleteDeal(named(text)); }));
    }
    EXPECT_THAT(dealFiles(), ElementsAre("4512.W"));
    EXPECT_THAT(failureOf([&] { store(longest + "L"); })->description(), EndsWith(std::string(30, 'L') + "...\""));

    for (const std::string& text : {longest, std::string(126, '\xE9'), std::string("4.5.")}) store(text);
    EXPECT_EQ(dealFiles().size(), 4u);
}

TEST_F(DealStoreTest, ADealThatTheIndexRefusesIsStoredAllTheSame) {
    store("1", " ");
    store("2");
    store("2", "A NAME THAT IS TOO LONG");
    store("123456789");
    EXPECT_THAT(dealFiles(), ElementsAre("1.W", "123456789.W", "2.W"));
    EXPECT_THAT(indexedDeals(), ElementsAre("2 SAMPLE"));
    EXPECT_THAT(messages, ElementsAre(Message{"Can't update Pending File without\rA Buyer Last Name & Stock Number"},
                                      titled("S/R - UPDATE DB"), titled("S/R - UPDATE DB")));
}

TEST_F(DealStoreTest, ARecalledDealFollowsItsFileNameAndThisOffice) {
    Deal& deal = stored.deal;
    deal.Balloon = deal.AdminFee = deal.LseAdminFee = deal.GAPAmt = deal.LseGAPAmt = 100_money;
    deal.LuxTax = deal.LseLuxTax = deal.Rebate = deal.OthInsPrem = deal.CashPrice = 100_money;
    deal.AddOnRate = 5.0F;
    deal.OthInsTerm = 12;
    deal.Recap.CostLines[1].Title = deal.LseRecap.CostLines[1].Title = "STORED";
    deal.Recap.CalcFlags = " ";
    deal.LseRecap.CalcFlags = "0101";
    stored.checks.chkBlnLvl = true;
    store("4512");
    renameFile(named("4512").path(), named("4512.R").path());

    StoredDeal open;
    open.deal.Recap.CostLines[1].Title = "OFFICE";
    const StoredDeal recalled = recalledDeal(keepFile(named("4512.R").path()), open, Settings(), messages);
    const Deal& got = recalled.deal;
    EXPECT_EQ(got.DealStat + got.LseDealStat, "RR");
    // An office without those options neither shows nor prices what they offer.
    EXPECT_EQ(got.Balloon + got.AdminFee + got.LseAdminFee + got.GAPAmt + got.LseGAPAmt, 0_money);
    EXPECT_EQ(got.LuxTax + got.LseLuxTax + got.Rebate + got.OthInsPrem, 0_money);
    EXPECT_EQ(got.AddOnRate, 0.0F);
    EXPECT_EQ(got.OthInsTerm, 0);
    EXPECT_EQ(got.CashPrice, 100_money);
    EXPECT_EQ(got.Recap.CostLines[1].Title, "OFFICE");
    EXPECT_EQ(got.LseRecap.CostLines[1].Title, "STORED");
    EXPECT_EQ(got.Recap.CalcFlags + got.LseRecap.CalcFlags, "11110101");
    EXPECT_TRUE(recalled.checks.chkBlnLvl);
    EXPECT_THAT(messages,
                ElementsAre(Message{
                    "FIGURES NOT OFFERED IN THE CONFIGURATION\rWERE TAKEN OUT OF THIS DEAL:\r"
                    "\rADMIN FEE: 100.00\rLUXURY TAX: 100.00\rADD-ON RATE: 5.00\rBALLOON: 100.00"
                    "\rPROPERTY INS. TERM: 12\rPROPERTY INS.: 100.00\rREBATE: 100.00"
                    "\rLEASE ADMIN FEE: 100.00\rLEASE LUXURY TAX: 100.00\rGAP INS.: 100.00\rLEASE GAP INS.: 100.00"}));

    // An office that offers them takes nothing out, and one that does not says nothing of figures that were empty.
    messages.clear();
    Settings offersAll;
    offersAll.OptAdmin = offersAll.OptLuxTax = offersAll.OptAddOn = offersAll.OptBalloon = offersAll.OptPropIns = true;
    offersAll.OptRebate = offersAll.OptGAP = true;
    EXPECT_EQ(recalledDeal(keepFile(named("4512.R").path()), open, offersAll, messages).deal.Rebate, 100_money);
    stored = StoredDeal();
    store("4513");
    recalledDeal(keepFile(named("4513").path()), open, Settings(), messages);
    EXPECT_THAT(messages, IsEmpty());
}

// What a claim lets go is its own file and those its questions showed, each only while it is as it was.
TEST_F(DealStoreTest, AStoreReplacesOrRemovesOnlyWhatItsClaimLetsGo) {
    store("4512.R", "JONES");
    const KeptFile jones = keepFile(named("4512.R").path());
    const struct {
        const char* name;
        std::vector<KeptFile> letGo;
        const char* stays;  ///< Empty: the recapped file went with the store.
    } cases[] = {
        {"let go as it is", {jones}, ""},
        {"let go, and changed since", {{jones.path, jones.content + " "}}, "4512.R"},
        {"never shown", {}, "4512.R"},
    };
    for (const auto& [name, letGo, stays] : cases) {
        SCOPED_TRACE(name);
        StoreClaim claim(letGo.empty() ? KeptFile{} : letGo.front(), {});
        stored.deal.By.LName = "SAMPLE";
        // The store's own look is past: this is the write that follows it.
        writeDeal(readyToStore(stored, named("4512")), named("4512"), claim, messages);
        std::vector<std::string> expected = {"4512.W"};
        if (*stays != '\0') expected.insert(expected.begin(), stays);
        EXPECT_EQ(dealFiles(), expected);
        EXPECT_EQ(claim.ownFile(), keepFile(named("4512").path()));
        deleteFile(named("4512").path());
        if (!ExistFile(jones.path)) replaceFile(jones.path, jones.content);
    }
    EXPECT_THAT(messages, IsEmpty());
}

// No bytes stand for a file that could not be read, so none is taken for one.
TEST_F(DealStoreTest, AFileKeptAsUnreadableIsAsKeptOnlyWhileItCannotBeRead) {
    const std::string path = named("9").path();
    const KeptFile missing = keepFileAsFound(path);
    EXPECT_TRUE(missing.unreadable);
    EXPECT_FALSE(isStillAsKept(missing, path)) << "a file that is not there is not one that cannot be read";

    replaceFile(path, std::string(1, '\0'));
    EXPECT_FALSE(isStillAsKept(missing, path));
    const KeptFile held = keepFileAsFound(path);
    EXPECT_FALSE(held.unreadable);
    EXPECT_TRUE(isStillAsKept(held, path));
    EXPECT_FALSE(isStillAsKept({path, {}, true}, path));
}

TEST_F(DealStoreTest, DeletesOnlyTheNamedFileAndItsOwnRow) {
    store("45");
    store("45.12");
    copyFile(named("45.12").path(), named("45.12.R").path());
    deleteDeal(named("45.12"));
    EXPECT_THAT(dealFiles(), ElementsAre("45.12.R", "45.W"));
    EXPECT_THAT(indexedDeals(), ElementsAre("45 SAMPLE"));
}

TEST_F(DealStoreTest, DeletesByDateOnlyDealsWrittenBeforeTheDay) {
    for (const char* name : {"1.W", "2.R", "3.F", "4.W"}) store(name);
    replaceFile("..\\DEALS\\NOTES.TXT", "keep");
    for (const char* name : {"1.W", "2.R", "3.F", "NOTES.TXT", "PenFile.MDB"}) backdate(name, Date(2019, 12, 31));
    backdate("4.W", Date(2020, 1, 1));

    deleteDealsBefore(Date(2020, 1, 1), dealFolder, listFiles(dealFolder), [](int) {});
    EXPECT_THAT(listFiles(dealFolder), ElementsAre("4.W", "NOTES.TXT", "PenFile.MDB"));
    EXPECT_THAT(indexedDeals(), ElementsAre("4 SAMPLE"));
}

// A store or a delete in another folder leaves the office's index alone, however either folder is spelt or linked to.
TEST_F(DealStoreTest, OnlyTheOfficesOwnFolderChangesItsIndex) {
    makeFolder("..\\OTHER");
    makeFolder("..\\DEALS\\OLD");
    std::filesystem::create_directory_symlink("DEALS", office.root() + "/LINKED");
    const std::pair<const char*, bool> folders[] = {
        {"..\\DEALS\\", true},  {"..\\deals\\", true},  {"C:\\DEALS\\", true},       {"\\Deals\\", true},
        {"..\\LINKED\\", true}, {"..\\OTHER\\", false}, {"..\\DEALS\\OLD\\", false}, {"C:\\OTHER\\", false},
    };
    for (const auto& [folder, isOffices] : folders) {
        SCOPED_TRACE(folder);
        store("1", "SMITH");
        const DealName there = DealName::typed(folder, "1", DealStatus::Working);
        stored.deal.By.LName = "JONES";
        storeAsAnotherDesk(stored, there, messages);
        EXPECT_THAT(indexedDeals(), ElementsAre(isOffices ? "1 JONES" : "1 SMITH"));

        const std::vector<std::string> afterDelete = isOffices ? std::vector<std::string>{} : std::vector{"1 SMITH"s};
        deleteDeal(there);
        EXPECT_EQ(indexedDeals(), afterDelete);

        store("1", "SMITH");
        storeAsAnotherDesk(stored, there, messages);
        deleteDealsBefore(Date(9999, 1, 1), folder, {"1.W"}, [](int) {});
        EXPECT_EQ(indexedDeals(), afterDelete);
        EXPECT_TRUE(ExistFile(named("1").path()) != isOffices);
    }
    EXPECT_THAT(messages, IsEmpty());
}

// Another desk stores and deletes deals while the rebuild reads the files.
TEST_F(DealStoreTest, ARebuildHoldsTheDealsThatAreThereWhenItReplacesTheIndex) {
    store("1", "ABLE");
    store("2", "BAKER");
    store("3", "CHASE");
    messages.clear();
    rebuildPendingIndex(
        [&](const std::string& fileName) {
            if (fileName != "3.W") return;
            // Files already read: one stored anew, one deleted; and a new one.
            store("1", "ALLEN");
            deleteFile(named("2").path());
            removePending({"2"});
            store("4", "DOVER");
        },
        messages);
    EXPECT_THAT(indexedDeals(), ElementsAre("1 ALLEN", "3 CHASE", "4 DOVER"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DealStoreTest, AFileThatCannotBeDeletedKeepsItsRow) {
    store("1");
    store("2");
    // Even root cannot delete a folder as a file.
    deleteFile(named("1").path());
    makeFolder(named("1").path());

    EXPECT_TRUE(failureOf([] { deleteDeal(named("1")); }));
    EXPECT_TRUE(failureOf([] { deleteDealsBefore(Date(9999, 1, 1), dealFolder, {"1.W", "2.W"}, [](int) {}); }));
    EXPECT_THAT(indexedDeals(), ElementsAre("1 SAMPLE"));
}

TEST_F(DealStoreTest, RebuildsADamagedIndexFromTheWorkingDeals) {
    store("1", "ABLE");
    store("2", "");
    store("3.R", "RECAPPED");
    store("4", "A NAME THAT IS TOO LONG");
    store("6", "ZED");
    replaceFile(named("5").path(), readFile(named("1").path()).substr(0, 900));
    replaceFile(pendingIndexPath(), "not a database");
    messages.clear();

    rebuild();
    EXPECT_THAT(indexedDeals(), ElementsAre("1 ABLE", "6 ZED"));
    ASSERT_THAT(messages, ElementsAre(titled("RECALL DEAL"), titled("S/R - UPDATE DB")));
    EXPECT_THAT(messages[0].text, HasSubstr("5.W"));
    EXPECT_THAT(messages[1].text, HasSubstr("STOCK #: 4"));
}

TEST_F(DealStoreTest, AFailedRebuildLeavesTheOldIndex) {
    store("1.R");
    {
        const FullDisk disk;
        EXPECT_TRUE(failureOf([&] { rebuild(); }));
    }
    EXPECT_THAT(listFiles(dealFolder), ElementsAre("1.R", "PenFile.MDB"));
    EXPECT_THAT(indexedDeals(), ElementsAre("1 SAMPLE"));
}

}  // namespace
}  // namespace office::kesta
