#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/database/file_lock.h"
#include "platform/files/descriptor.h"
#include "tests/platform/database/sample_database.h"

namespace office {
namespace {

using MaintenanceTest = SalesTest;

TEST_F(MaintenanceTest, OpeningNeverCreatesAndCreatingNeverReplaces) {
    add({sale("A")});
    EXPECT_TRUE(raises(ErrorCode::NotADatabase, [] {
        Database(salesPath, Table("Recipes", {{"Name"}}, {{"Name", IndexKind::Primary}}));
    }));
    const auto entries = nativeEntries(".");
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [] { Database("NONE.MDB", sales); }));
    EXPECT_TRUE(raises(ErrorCode::PathNotFound, [] { Database("NOWHERE\\NONE.MDB", sales); }));
    EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [] { createDatabase("sales.mdb", sales); }));
    EXPECT_EQ(nativeEntries("."), entries);
    EXPECT_EQ(open().count(), 1);
}

TEST_F(MaintenanceTest, ForeignAndDamagedFilesAreReportedAndLeftAsTheyWere) {
    add(bulkySales("A", 50));
    const std::string sound = readFile(salesPath);
    constexpr std::size_t page = 4096;
    const std::pair<std::string, ErrorCode> cases[] = {
        {"", ErrorCode::NotADatabase},
        {"a file of some other kind" + std::string(2 * page, '\0'), ErrorCode::NotADatabase},
        {sound.substr(0, sound.size() / 2), ErrorCode::DatabaseDamaged},
        {sound.substr(0, page) + std::string(sound.size() - page, '\0'), ErrorCode::DatabaseDamaged},
    };
    for (const auto& [content, code] : cases) {
        replaceFile(salesPath, content);
        EXPECT_TRUE(raises(code, [] { open().recreateIfEmpty(); })) << content.size();
        EXPECT_TRUE(raises(code, [] { open().insert(sale("Z")); })) << content.size();
        EXPECT_TRUE(raises(code, [] { SoleAccess(salesPath).repair(); })) << content.size();
        EXPECT_TRUE(raises(code, [] { SoleAccess(salesPath).compact(); })) << content.size();
        EXPECT_TRUE(readFile(salesPath) == content) << content.size();

        // A backup is an exact copy, but never takes the place of one that may be the only copy that can be read.
        SoleAccess(salesPath).copyTo("BACKUP.MDB");
        EXPECT_TRUE(readFile("BACKUP.MDB") == content) << content.size();
        replaceFile("BACKUP.MDB", sound);
        EXPECT_TRUE(raises(ErrorCode::DatabaseDamaged, [] { SoleAccess(salesPath).copyTo("BACKUP.MDB"); }));
        EXPECT_TRUE(readFile("BACKUP.MDB") == sound) << content.size();
        deleteFile("BACKUP.MDB");
    }
}

TEST_F(MaintenanceTest, RepairRebuildsAnIndexThatDisagreesWithTheRows) {
    add({sale("A", "SMITH")});
    std::string content = readFile(salesPath);
    content.replace(content.rfind("SMITH"), 5, "JONES");
    replaceFile(salesPath, content);
    const Condition smith = {"Buyer", Is::Equal, "SMITH"};
    ASSERT_FALSE(open().find(smith));
    // Its rows can be read, and so it is backed up over the last backup.
    replaceFile("BACKUP.MDB", "the last backup");
    SoleAccess(salesPath).copyTo("BACKUP.MDB");
    EXPECT_TRUE(readFile("BACKUP.MDB") == content);

    SoleAccess(salesPath).repair();
    EXPECT_EQ(open().find(smith), sale("A", "SMITH"));
}

TEST_F(MaintenanceTest, CompactingShrinksTheFileAndKeepsRowsAndRules) {
    const std::function<void(const SoleAccess&)> ways[] = {
        &SoleAccess::compact,
        [](const SoleAccess& alone) {
            alone.compactInto("NEW.MDB");
            EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [&] { alone.compactInto("new.mdb"); }));
            alone.replaceWith("NEW.MDB");
        },
    };
    add({sale("A", "SMITH")});
    for (const auto& compact : ways) {
        add(bulkySales("B", 300));
        open().remove({"Buyer", Is::Equal, "BULK"});
        const auto sizeBefore = fileSize(salesPath);

        compact(SoleAccess(salesPath));
        EXPECT_LT(fileSize(salesPath), sizeBefore / 10);
        EXPECT_EQ(open().rows(), std::vector{sale("A", "SMITH")});
        EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [] { add({sale("a")}); }));
        EXPECT_EQ(listFiles("."), Texts{"SALES.MDB"});
    }
}

TEST_F(MaintenanceTest, AnInterruptedReplaceFinishesWithItsOwnCopyAndLeavesAnyOtherFileOfThatName) {
    const Table own("Sales", sales.fields(), sales.indexes(), OwnLayouts{});
    const Table recipes("Sales", {{"Name"}}, {{"Name", IndexKind::Primary}});
    const auto compactIntoCopy = [] { SoleAccess(salesPath).compactInto("COPY.MDB"); };
    const auto foreignCopy = [&] {
        createDatabase("COPY.MDB", recipes);
        Database("COPY.MDB", recipes).insert(Row(recipes).set("Name", "SOUP"));
    };
    // Raised: the copy was left, with this error.
    const struct {
        const char* state;
        std::function<void()> make;
        Texts rows;
        std::optional<ErrorCode> left;
    } cases[] = {
        {"the same rows in a copy", compactIntoCopy, {"A"}},
        {"a file of no length", [] { replaceFile("COPY.MDB", ""); }, {"A"}},
        {"part of a copy", [] { replaceFile("COPY.MDB", "SQLite format 3"); }, {"A"}, ErrorCode::DatabaseDamaged},
        {"a copy damaged in its first bytes without its database",
         [&] {
             compactIntoCopy();
             SoleAccess(salesPath).remove();
             std::string copy = readFile("COPY.MDB");
             copy.replace(0, 16, "damaged at start");
             replaceFile("COPY.MDB", copy);
         },
         {},
         ErrorCode::DatabaseDamaged},
        {"a copy without its database",
         [&] {
             compactIntoCopy();
             SoleAccess(salesPath).remove();
         },
         {"A"}},
        {"an empty copy and an emptied database",
         [&] {
             open().removeAll();
             compactIntoCopy();
         },
         {}},
        {"a stale copy",
         [&] {
             compactIntoCopy();
             add({sale("B")});
         },
         {"A", "B"},
         ErrorCode::FileAlreadyExists},
        {"a copy and an emptied database",
         [&] {
             compactIntoCopy();
             open().removeAll();
         },
         {},
         ErrorCode::FileAlreadyExists},
        {"another program's database", foreignCopy, {"A"}, ErrorCode::NotADatabase},
        {"another program's database without ours",
         [&] {
             foreignCopy();
             SoleAccess(salesPath).remove();
         },
         {},
         ErrorCode::NotADatabase},
        {"a folder", [] { makeFolder("COPY.MDB"); }, {"A"}, ErrorCode::PathAccess},
    };
    for (const auto& [state, make, rows, left] : cases) {
        SCOPED_TRACE(state);
        add({sale("A")});
        make();
        const auto entries = nativeEntries(".");
        const auto finish = [&] { SoleAccess(salesPath).finishInterruptedReplace("COPY.MDB", own); };
        if (left) {
            EXPECT_TRUE(raises(*left, finish));
            EXPECT_EQ(nativeEntries("."), entries);
            std::filesystem::remove_all("COPY.MDB");
            if (!ExistFile(salesPath)) createDatabase(salesPath, sales);
        } else {
            finish();
            EXPECT_EQ(listFiles("."), Texts{"SALES.MDB"});
        }
        EXPECT_EQ(stocksOf(open()), rows);
        open().removeAll();
    }

    // A copy that cannot be read for a moment may be the only one that holds the rows.
    const std::function<std::shared_ptr<void>()> lockers[] = {
        [] {
            auto writer = std::make_shared<OtherTool>("COPY.MDB");
            writer->run("BEGIN EXCLUSIVE");
            return writer;
        },
        [] { return std::make_shared<FileLock>("COPY.MDB", FileLock::Mode::Shared); },
    };
    for (const auto& lock : lockers) {
        add({sale("A")});
        compactIntoCopy();
        open().removeAll();
        {
            const auto held = lock();
            const auto usualWait = setLockTimeout(std::chrono::milliseconds(10));
            EXPECT_TRUE(raises(ErrorCode::DatabaseLocked,
                               [&] { SoleAccess(salesPath).finishInterruptedReplace("COPY.MDB", own); }));
            setLockTimeout(usualWait);
        }
        EXPECT_EQ(stocksOf(Database("COPY.MDB", sales)), Texts{"A"});
        deleteFile("COPY.MDB");
    }

    const auto foreign = [&] {
        SoleAccess(salesPath).remove();
        createDatabase(salesPath, recipes);
        Database(salesPath, recipes).insert(Row(recipes).set("Name", "SOUP"));
    };
    const std::pair<std::function<void()>, ErrorCode> unclear[] = {
        {[] { replaceFile(salesPath, readFile(salesPath).substr(0, 4096) + std::string(8192, '\0')); },
         ErrorCode::DatabaseDamaged},
        {foreign, ErrorCode::NotADatabase},
    };
    add(bulkySales("A", 20));
    SoleAccess(salesPath).compactInto("COPY.MDB");
    const std::string copy = readFile("COPY.MDB");
    for (const auto& [make, code] : unclear) {
        make();
        const std::string database = readFile(salesPath);
        EXPECT_TRUE(raises(code, [&] { SoleAccess(salesPath).finishInterruptedReplace("COPY.MDB", own); }));
        EXPECT_TRUE(readFile(salesPath) == database);
        EXPECT_TRUE(readFile("COPY.MDB") == copy);
    }
}

TEST_F(MaintenanceTest, AHoldKeepsEveryOtherWriterOutFromItsCopyToItsCommit) {
    add({sale("A"), sale("B")});
    OtherTool otherTool;
    const auto addByTheOtherTool = [&] { return otherTool.run("INSERT INTO Sales (Stock) VALUES ('C')"); };
    const auto usualWait = setLockTimeout(std::chrono::milliseconds(10));
    {
        SoleAccess access(salesPath);
        access.whileHolding(sales, [&](Database& rows) {
            EXPECT_EQ(addByTheOtherTool(), "database is locked");
            access.copyTo("COPY.MDB");
            access.repair();
            rows.remove(stockIs("A"));
            EXPECT_EQ(addByTheOtherTool(), "database is locked");
        });
        // Raising, the steps leave the file as it was, and let go of it.
        EXPECT_TRUE(raises(ErrorCode::DiskFull, [&] {
            access.whileHolding(sales, [&](Database& rows) {
                rows.remove(stockIs("B"));
                throw RuntimeError(ErrorCode::DiskFull);
            });
        }));
        EXPECT_EQ(addByTheOtherTool(), "");
    }
    setLockTimeout(usualWait);
    EXPECT_EQ(stocksOf(open()), (Texts{"B", "C"}));
    EXPECT_EQ(stocksOf(Database("COPY.MDB", sales)), (Texts{"A", "B"}));
}

TEST_F(MaintenanceTest, AFullDiskLeavesTheOldFileAndNoPartOfANewOne) {
    add(bulkySales("A", 50));
    const std::string before = readFile(salesPath);
    const std::function<void()> steps[] = {
        [] { SoleAccess(salesPath).compact(); },
        [] { SoleAccess(salesPath).compactInto("NEW.MDB"); },
        [] { SoleAccess(salesPath).copyTo("NEW.MDB"); },
        [] { createDatabase("NEW.MDB", sales); },
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(failureOf([&] {
            const FullDisk disk(10'000);
            step();
        }));
        EXPECT_EQ(open().rows().size(), 50);
        EXPECT_TRUE(readFile(salesPath) == before);
        EXPECT_EQ(listFiles("."), Texts{"SALES.MDB"});
        EXPECT_THAT(nativeEntries("."), testing::Not(testing::Contains(testing::StartsWith(".writing"))));
    }
}

}  // namespace
}  // namespace office
