#include <unistd.h>

#include <memory>

#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/kesta/storage/another_desk.h"
#include "tests/kesta/storage/stored_deals.h"
#include "tests/support/interruption.h"
#include "tests/support/other_process.h"

namespace office::kesta {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

/// A desk that recalled the working file of stock number A1234567, which the log does not have yet.
class Finalizing : public testing::Test {
protected:
    Finalizing() {
        createWithFolder(logFile, orvlog::logTable());
        makeFolder(dealFolder);
        BuildFile(pendingIndexPath());
        startAfresh();
    }

    /// The log without the deal, and its working file as it was recalled.
    void startAfresh() {
        Database(logFile, orvlog::logTable()).removeAll();
        for (const std::string& file : dealFiles()) deleteFile(path(file));
        StoredDeal stored;
        stored.deal = finishedDeal();
        stored.deal.By.FirstMI = "OLD";
        storeAsAnotherDesk(stored, storedAtOnce(stored.deal), messages);
    }

    static std::string path(std::string_view fileName) { return dealFolder + std::string(fileName); }
    static std::vector<Row> logRows() { return Database(logFile, orvlog::logTable()).rows(); }
    static DealName named(std::string_view stockNumber) {
        return DealName::typed(dealFolder, stockNumber, DealStatus::Working);
    }
    static std::string indexedFirstName() {
        const std::vector<Row> rows = Database(pendingIndexPath(), pendingTable()).rows();
        return rows.size() == 1 ? trimRight(rows[0].text("ByFirstMI")) : "rows: " + std::to_string(rows.size());
    }

    /// The desk's export of the deal in that file, with the buyer's first name changed to `buyer` unless it is empty.
    bool exportFrom(std::string_view fileName, std::string_view buyer = {}) {
        StoredDeal open = readDealFile(path(fileName), messages);
        // As a recall takes it.
        open.deal.DealStat = open.deal.LseDealStat = right(fileName, 1);
        if (!buyer.empty()) open.deal.By.FirstMI = buyer;
        StoreClaim claim = agreeingClaim(keepFile(path(fileName)));
        return exportDeal(open, storedAtOnce(open.deal), {.date = "03/18/2024"}, claim, messages);
    }

    /// The desk's export of the recalled working file, in a log whose commit fails once the deal is finalized;
    /// `meanwhile` runs just before the commit.
    struct FailedCommit {
        StoredDeal open;
        KeptFile ownFile;
        std::string message;
    };
    FailedCommit exportWithFailingCommit(const std::function<void()>& meanwhile) {
        FailedCommit desk{.open = readDealFile(path("A1234567.W"), messages), .ownFile = keepFile(path("A1234567.W"))};
        desk.open.deal.DealStat = desk.open.deal.LseDealStat = "W";
        desk.open.deal.By.FirstMI = "NEW";
        const auto failingCommit = [&](std::string_view file, const Row&, const std::string&,
                                       const std::function<void()>& alongside) -> bool {
            alongside();
            meanwhile();
            throw RuntimeError(ErrorCode::DiskFull, file);
        };
        StoreClaim claim = agreeingClaim(desk.ownFile);
        const auto failure = failureOf([&] {
            static_cast<void>(exportDeal(desk.open, storedAtOnce(desk.open.deal), {}, claim, messages, failingCommit));
        });
        desk.ownFile = claim.ownFile();
        EXPECT_TRUE(failure);
        if (failure) desk.message = failure->description();
        return desk;
    }

    std::string buyerIn(std::string_view fileName) {
        return trimRight(readDealFile(path(fileName), messages).deal.By.FirstMI);
    }

    /// The log has one row, and the deal's one file is finalized and holds the deal of that row.
    void expectLogAndFileAgree() {
        const std::vector<Row> rows = logRows();
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_THAT(dealFiles(), ElementsAre("A1234567.F"));
        EXPECT_EQ(buyerIn("A1234567.F"), trimRight(rows[0].text("ByFirstMI")));
    }

    ScratchOffice office;
    Messages messages;
};

// The export is cut off at each change to the deal's files, and at each change to the log, its commit included.
TEST_F(Finalizing, AnExportCutOffAnywhereIsDoneOrCanBeDoneAgain) {
    for (const char* folder : {dealFolder, "..\\ORV\\"}) {
        SCOPED_TRACE(folder);
        afterEachInterruption(
            folder, [this] { exportFrom("A1234567.W", "NEW"); },
            [this] {
                const std::vector<std::string> files = dealFiles();
                ASSERT_EQ(files.size(), 1u);
                if (logRows().empty()) {
                    // The export did not count: the file is the deal's, as it was or as it was to be logged.
                    EXPECT_THAT(files[0], AnyOf("A1234567.W", "A1234567.F"));
                    EXPECT_THAT(buyerIn(files[0]), AnyOf("OLD", "NEW"));
                    EXPECT_TRUE(exportFrom(files[0]));
                } else {
                    EXPECT_EQ(buyerIn(files[0]), "NEW");
                    EXPECT_FALSE(exportFrom(files[0], "LATER"));
                }
                expectLogAndFileAgree();
                startAfresh();
            });
    }
}

TEST_F(Finalizing, AFailedCommitGivesTheDealBackItsWorkingFileOrSaysThatItIsFinalizedButNotLogged) {
    // The export's store stands: the working file holds the deal as the desk had it.
    const FailedCommit undone = exportWithFailingCommit([] {});
    EXPECT_EQ(undone.message, "Disk full: ..\\ORV\\ORVLOG.MDB\r\rDeal not exported!");
    ASSERT_THAT(dealFiles(), ElementsAre("A1234567.W"));
    EXPECT_EQ(buyerIn("A1234567.W"), "NEW");
    EXPECT_EQ(undone.open.deal.DealStat, "W");
    EXPECT_TRUE(isStillAsKept(undone.ownFile, path("A1234567.W")));
    EXPECT_EQ(Database(pendingIndexPath(), pendingTable()).count(), 1u);
    EXPECT_TRUE(logRows().empty());
    EXPECT_TRUE(exportFrom("A1234567.W"));
    expectLogAndFileAgree();
    startAfresh();

    // Another desk stores a deal under the working file's name before it can come back.
    StoredDeal other;
    other.deal = finishedDeal();
    other.deal.By.FirstMI = "OTHER";
    const FailedCommit finalized = exportWithFailingCommit([&] { writeDealFile(path("A1234567.W"), other); });
    EXPECT_EQ(finalized.message,
              "Disk full: ..\\ORV\\ORVLOG.MDB\r\rThe deal was stored and finalized as ..\\DEALS\\A1234567.F, but not "
              "logged.\rCtrl+E logs it.");
    ASSERT_THAT(dealFiles(), ElementsAre("A1234567.F", "A1234567.W"));
    EXPECT_EQ(buyerIn("A1234567.F"), "NEW");
    EXPECT_EQ(buyerIn("A1234567.W"), "OTHER");
    EXPECT_EQ(finalized.open.deal.DealStat, "F");
    EXPECT_TRUE(isStillAsKept(finalized.ownFile, path("A1234567.F")));
    EXPECT_TRUE(logRows().empty());
    startAfresh();

    // While the commit is under way, another desk stores its deal under the stock number and lets the finalized file
    // go: this deal is in no file, and the index keeps the other deal's row.
    const FailedCommit replaced =
        exportWithFailingCommit([&] { storeAsAnotherDesk(other, named("A1234567"), messages); });
    EXPECT_EQ(replaced.message,
              "Disk full: ..\\ORV\\ORVLOG.MDB\r\rDeal not exported!\rAnother user replaced or removed "
              "..\\DEALS\\A1234567.F meanwhile, so this deal is in no file; F6 stores it again.");
    ASSERT_THAT(dealFiles(), ElementsAre("A1234567.W"));
    EXPECT_EQ(buyerIn("A1234567.W"), "OTHER");
    EXPECT_EQ(replaced.open.deal.DealStat, "W");
    EXPECT_EQ(indexedFirstName(), "OTHER");
    EXPECT_TRUE(logRows().empty());
}

// The commit succeeds, but another desk has meanwhile stored its deal under the stock number.
TEST_F(Finalizing, TheIndexKeepsTheRowOfADealStoredOverTheFinalizedFileDuringTheCommit) {
    StoredDeal open = readDealFile(path("A1234567.W"), messages);
    open.deal.DealStat = open.deal.LseDealStat = "W";
    StoredDeal other;
    other.deal = finishedDeal();
    other.deal.By.FirstMI = "OTHER";
    const auto slowCommit = [&](std::string_view, const Row&, const std::string&,
                                const std::function<void()>& alongside) {
        alongside();
        storeAsAnotherDesk(other, named("A1234567"), messages);
        return true;
    };
    StoreClaim claim = agreeingClaim(keepFile(path("A1234567.W")));
    EXPECT_TRUE(exportDeal(open, storedAtOnce(open.deal), {}, claim, messages, slowCommit));
    EXPECT_THAT(dealFiles(), ElementsAre("A1234567.W"));
    EXPECT_EQ(indexedFirstName(), "OTHER");
}

TEST_F(Finalizing, OfTwoDesksExportingOneDealAtOnceTheOneThatLogsItFinalizesItsFile) {
    // Each time, both wait at the gate until it opens.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        std::array<int, 2> gate{};
        ASSERT_EQ(pipe(gate.data()), 0);
        std::vector<std::unique_ptr<OtherProcess>> desks;
        for (const char* buyer : {"FIRST", "SECOND"}) {
            desks.push_back(std::make_unique<OtherProcess>([&, buyer] {
                char opened = 0;
                close(gate[1]);
                if (read(gate[0], &opened, 1) != 0) return;
                exportFrom("A1234567.W", buyer);
            }));
        }
        close(gate[0]);
        close(gate[1]);
        for (const auto& desk : desks) EXPECT_TRUE(desk->succeeded());

        expectLogAndFileAgree();
        startAfresh();
    }
}

}  // namespace
}  // namespace office::kesta
