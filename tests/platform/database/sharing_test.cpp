#include <chrono>
#include <thread>

#include "tests/platform/database/sample_database.h"

namespace office {
namespace {

using namespace std::chrono_literals;

class SharingTest : public SalesTest {
protected:
    ~SharingTest() override { setLockTimeout(5s); }

    /// Leaves a file that is partly overwritten, and the journal that can undo it.
    static void killAWriterInMidWrite() {
        const auto sizeBefore = fileSize(salesPath);
        OtherProcess writer([] {
            Database database = open();
            database.batch([&] {
                database.removeAll();
                for (const Row& row : bulkySales("N", 4000)) database.insert(row);
                OtherProcess::halt();
            });
        });
        ASSERT_TRUE(OtherProcess::hasHalted());
        ASSERT_GT(fileSize(salesPath), sizeBefore);
    }
};

TEST_F(SharingTest, TwoProcessesAddingAtOnceLoseNoRow) {
    setLockTimeout(60s);
    const auto adding = [](const std::string& prefix) {
        return [prefix] {
            Recordset rows = open().recordset();
            for (int number = 0; number < 60; ++number) {
                rows.addNew();
                rows.set("Stock", prefix + std::to_string(number));
                rows.update();
                open().recreateIfEmpty();
            }
        };
    };
    OtherProcess first(adding("A"));
    OtherProcess second(adding("B"));
    EXPECT_TRUE(first.succeeded());
    EXPECT_TRUE(second.succeeded());
    EXPECT_EQ(open().rows().size(), 120);
}

TEST_F(SharingTest, AKilledWriterLeavesTheOldRowsAlsoInABackup) {
    add({sale("A"), sale("B")});
    killAWriterInMidWrite();
    SoleAccess(salesPath).copyTo("BACKUP.MDB");
    EXPECT_EQ(stocksOf(open()), (Texts{"A", "B"}));
    EXPECT_EQ(stocksOf(Database("BACKUP.MDB", sales)), (Texts{"A", "B"}));
    EXPECT_EQ(OtherTool().run("PRAGMA integrity_check"), "ok|");
}

TEST_F(SharingTest, AKilledWritersJournalDoesNotSpoilTheNextFileOfThatName) {
    add({sale("A")});
    killAWriterInMidWrite();
    deleteFile(salesPath);
    createDatabase(salesPath, sales);
    EXPECT_EQ(stocksOf(open()), Texts{});
}

TEST_F(SharingTest, ALockHeldPastTheTimeoutIsAnErrorAndLosesNothing) {
    setLockTimeout(30ms);
    add({sale("A"), sale("B")});
    Recordset rows = open().recordset();
    rows.set("Buyer", "TYPED");
    OtherTool other;
    for (const char* lock : {"BEGIN; SELECT * FROM Sales", "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        other.run("ROLLBACK");
        other.run(lock);
        EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { rows.update(); })) << lock;
    }
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { rows.moveNext(); }));
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { rows.requery(); }));
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [] { open(); }));

    other.run("ROLLBACK");
    rows.update();
    EXPECT_EQ(other.run("SELECT Stock, Buyer FROM Sales"), "A|TYPED|B|NULL|");
}

// A batch whose writes change something outside the file must not begin while another program reads it, since the
// commit would then wait for that reader and could fail after the outside change.
TEST_F(SharingTest, ABatchAloneWaitsForReadersBeforeItsWritesBegin) {
    setLockTimeout(30ms);
    add({sale("A")});
    OtherTool reader;
    reader.run("BEGIN; SELECT * FROM Sales");
    bool began = false;
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { open().batchAlone([&] { began = true; }); }));
    EXPECT_FALSE(began);
    // An ordinary batch lets readers on until its commit.
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { open().batch([&] { began = true; }); }));
    EXPECT_TRUE(began);
    reader.run("ROLLBACK");

    setLockTimeout(5s);
    OtherProcess briefReader([] {
        OtherTool tool;
        tool.run("BEGIN; SELECT * FROM Sales");
        replaceFile("HALTED", "");
        std::this_thread::sleep_for(200ms);
    });
    ASSERT_TRUE(OtherProcess::hasHalted());
    Database database = open();
    database.batchAlone([&] {
        database.insert(sale("B"));
        EXPECT_EQ(reader.run("SELECT count(*) FROM Sales"), "database is locked");
    });
    EXPECT_TRUE(briefReader.succeeded());
    EXPECT_EQ(stocksOf(open()), (Texts{"A", "B"}));
}

TEST_F(SharingTest, NothingStaysLockedBetweenCalls) {
    add({sale("A"), sale("B")});
    Database database = open();
    Recordset rows = database.recordset();
    rows.findFirst({"Stock", Is::Greater, ""});
    database.find(stockIs("A"));
    failureOf([&] { database.insert(sale("A")); });
    failureOf([&] { database.forEachRow({}, [](const Row&) { throw RuntimeError(ErrorCode::Overflow); }); });
    EXPECT_EQ(OtherTool().run("BEGIN EXCLUSIVE"), "");
}

TEST_F(SharingTest, SoleAccessAndOpeningKeepEachOtherOut) {
    setLockTimeout(30ms);
    OtherProcess user([] {
        const Recordset rows = Database("..\\ks\\sales.mdb", sales).recordset();
        OtherProcess::halt();
    });
    ASSERT_TRUE(OtherProcess::hasHalted());
    EXPECT_TRUE(raises(ErrorCode::DatabaseInUse, [] { SoleAccess(salesPath).remove(); }));
    user.kill();

    const SoleAccess alone(salesPath);
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [] { open(); }));
    alone.remove();
    EXPECT_FALSE(ExistFile(salesPath));
}

// The first program holds the lock while it creates the file; the second finds it once the lock is free.
TEST_F(SharingTest, ADatabaseThatAnotherProcessIsCreatingIsWaitedFor) {
    constexpr char newPath[] = "NEW.MDB";
    const auto creatingSlowly = [&](std::chrono::milliseconds time) {
        return [=] {
            const FileLock lock(newPath, FileLock::Mode::Exclusive);
            replaceFile("LOCKED", "");
            std::this_thread::sleep_for(time);
            createDatabase("DRAFT.MDB", sales);
            Database("DRAFT.MDB", sales).insert(sale("FIRST"));
            renameFile("DRAFT.MDB", newPath);
        };
    };
    {
        OtherProcess first(creatingSlowly(300ms));
        ASSERT_TRUE(eventually([] { return ExistFile("LOCKED"); }));
        EXPECT_FALSE(createDatabaseUnlessThere(newPath, sales));
        EXPECT_TRUE(first.succeeded());
        EXPECT_EQ(stocksOf(Database(newPath, sales)), Texts{"FIRST"});
        EXPECT_FALSE(createDatabaseUnlessThere(newPath, sales));
    }

    SoleAccess(newPath).remove();
    deleteFile("LOCKED");
    setLockTimeout(30ms);
    OtherProcess stuck(creatingSlowly(1h));
    ASSERT_TRUE(eventually([] { return ExistFile("LOCKED"); }));
    EXPECT_TRUE(raises(ErrorCode::DatabaseLocked, [&] { createDatabaseUnlessThere(newPath, sales); }));
    stuck.kill();
    EXPECT_TRUE(createDatabaseUnlessThere(newPath, sales));
    EXPECT_EQ(stocksOf(Database(newPath, sales)), Texts{});
}

}  // namespace
}  // namespace office
