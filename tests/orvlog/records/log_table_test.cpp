#include <chrono>

#include "platform/database/file_lock.h"
#include "platform/files/file_system.h"
#include "tests/orvlog/records/sample_log.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {
namespace {

using testing::ElementsAre;

/// Waits only briefly for a lock while it exists, so that later tests wait as long as ever.
class BriefLockWait {
public:
    BriefLockWait() : usual_(setLockTimeout(std::chrono::milliseconds(10))) {}
    ~BriefLockWait() { setLockTimeout(usual_); }
    BriefLockWait(const BriefLockWait&) = delete;
    BriefLockWait& operator=(const BriefLockWait&) = delete;

private:
    std::chrono::milliseconds usual_;
};

class LogTable : public testing::Test {
protected:
    /// The table as it was before it had `firstMissing` and the fields after it.
    static void makeOlderLog(std::string_view firstMissing) {
        auto fields = logTable().fields();
        fields.resize(logTable().positionOf(firstMissing));
        createDatabase(DbPath, Table("Orv", fields, logTable().indexes()));
    }
    static void addWithEmptyFee(const std::string& stock) {
        openLog().insert(Row(logTable()).set("LNKey", stock).set("StkNbr", stock).set("AdminFee", ""));
    }

    ScratchOffice office{"ORV"};
};

TEST_F(LogTable, ANewLogRefusesDuplicatesAndEmptyNames) {
    MakeDBFile(DbPath);
    UpgradeDB();
    EXPECT_THAT(listFiles("."), ElementsAre("ORVLOG.MDB"));
    EXPECT_EQ(logTable().fields().size(), logFieldCount);

    logSale("SMITH", "A1");
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [] { logSale("JONES", "a1 "); }));
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [] { logSale("SMITHA", "1"); }));
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [] { logSale("", "B2"); }));
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [] { logSale("JONES", ""); }));
}

TEST_F(LogTable, AnOlderLogKeepsItsRowsAndGetsTheNewerFieldsWhichAnImportLeavesUnset) {
    for (const char* firstMissing : {"DelDT", "AdminFee"}) {
        makeOlderLog(firstMissing);
        logSale("SMITH", "A1");
        UpgradeDB();
        UpgradeDB();

        EXPECT_TRUE(loggedDeal("A1")["Delivered"].isNull());
        EXPECT_TRUE(raises(ErrorCode::ValueRefused, [] { addWithEmptyFee("B2"); }));

        LogDeal imported;
        imported[LogField::ByLName] = imported[LogField::StkNbr] = imported[LogField::LNKey] = "C3";
        openLog().insert(logRow(imported));
        EXPECT_TRUE(loggedDeal("C3")["AdminFee"].isNull());
        SoleAccess(DbPath).remove();
    }
}

TEST_F(LogTable, AnEmptyLogIsRenewedInPlaceUnderAnotherProgram) {
    makeOlderLog("DelDT");
    Database dealDesk = openLog();
    UpgradeDB();

    dealDesk.insert(Row(logTable()).set("LNKey", "SMITHA1").set("StkNbr", "A1"));
    addWithEmptyFee("B2");
    EXPECT_THAT(stockNumbers(), ElementsAre("B2", "A1"));
}

TEST_F(LogTable, AFileThatCannotBeReadIsNeverTakenForAnEmptyLog) {
    makeOlderLog("DelDT");
    logSale("SMITH", "A1");
    const std::string sound = readFile(DbPath);
    for (const std::string& content : {sound.substr(0, sound.size() / 2), std::string(5000, 'x'), std::string()}) {
        replaceFile(DbPath, content);
        UpgradeDB();
        EXPECT_EQ(readFile(DbPath), content);
    }

    replaceFile(DbPath, sound);
    const BriefLockWait briefly;
    const SoleAccess rebuildElsewhere(DbPath);
    UpgradeDB();
    EXPECT_EQ(readFile(DbPath), sound);
}

}  // namespace
}  // namespace office::orvlog
