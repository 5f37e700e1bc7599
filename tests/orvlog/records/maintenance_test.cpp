#include "orvlog/records/maintenance.h"

#include "orvlog/records/older_files.h"
#include "platform/files/file_system.h"
#include "tests/orvlog/records/sample_log.h"
#include "tests/platform/database/sample_database.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {
namespace {

using testing::ElementsAre;

std::string textsOf(const Row& row) {
    std::vector<std::string> texts;
    for (std::size_t field = 0; field < logFieldCount; ++field) texts.push_back(trimRight(row[field].text()));
    return join(texts, "|");
}

class LogMaintenance : public testing::Test {
protected:
    LogMaintenance() {
        makeFolder("\\KS");
        MakeDBFile(DbPath);
    }

    void import() { ImportOrv(findOlderFile().value(), progress); }
    /// Gives up at the first failure.
    void rebuild(Date cutOff) {
        rebuildLog(cutOff, progress, [this](const RuntimeError& error) {
            failures.push_back(static_cast<ErrorCode>(error.number()));
            return false;
        });
    }

    ScratchOffice office{"ORV"};
    const std::string header = std::string(394, 'H');
    std::vector<double> shares;
    const Progress progress = [this](double done, double total) { shares.push_back(done / total); };
    std::vector<ErrorCode> failures;
};

TEST_F(LogMaintenance, AFixedRecordFillsEveryFieldAndKeepsItsBlanks) {
    replaceFile(postFile, postedDeal("POSTED", "P1"));
    replaceFile(fixedRecordFile, header + legacyRecord("19970228", "SMITH", "A123"));
    import();

    EXPECT_THAT(stockNumbers(), ElementsAre("A123"));
    EXPECT_EQ(textsOf(loggedDeal("A123")),
              "02/28/1997|SMITH|FIRST|COLAST|COFIRST||||01/02/1960|||DOE||48|0.00000|||BNK|1500.50|0.00|A123|U|1995|||"
              "VIN|-1.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|2.00|Other Proft 1|3.00|Other Proft 2|0.00|Other Proft 3|"
              "0.00|4.00|SMITH          A123|||");
    EXPECT_EQ(loggedDeal("A123").text("LNKey"), "SMITH          A123    ");
    EXPECT_TRUE(ExistFile(fixedRecordFile) && ExistFile(postFile));
}

TEST_F(LogMaintenance, FixedRecordsThatAreDeletedKnownOrPartialArePassedOver) {
    logSale("ADAMS", "K1");
    replaceFile(fixedRecordFile, header + legacyRecord("19970101", "GONE", "*") + legacyRecord("19970101", "B", "*1") +
                                     legacyRecord("19970101", "KNOWN", "K1") + legacyRecord("19970101", "TWICE", "*1") +
                                     left(legacyRecord("19970101", "PART", "P1"), 393));
    import();
    import();
    EXPECT_THAT(stockNumbers(), ElementsAre("K1", "*1"));
}

TEST_F(LogMaintenance, AnUnreadableSaleDateIsNullAndReportedAtTheEnd) {
    replaceFile(fixedRecordFile, header + legacyRecord("19970101", "A", "1") + legacyRecord("19970230", "B", "2") +
                                     legacyRecord("19980101", "C", "3"));
    EXPECT_TRUE(raises(ErrorCode::TypeMismatch, [&] { import(); }));
    EXPECT_THAT(stockNumbers(), ElementsAre("1", "2", "3"));
    EXPECT_TRUE(loggedDeal("2")["DateSold"].isNull());
}

TEST_F(LogMaintenance, ThePostFileGoesOnceAllOfItIsInTheLog) {
    replaceFile(postFile, postedDeal("SMITH", "A1") + postedDeal("JONES", "B2") + "\r\n \r\n\x1A");
    import();

    EXPECT_THAT(stockNumbers(), ElementsAre("B2", "A1"));
    EXPECT_EQ(textsOf(loggedDeal("A1")),
              "|SMITH|2|3|4|5, REAR|6|7|8|9|10|11|12|13|14|Y|N|17|18|19|A1|U|22|23|24|25|26|27|28|29|30|31|32|33|34|"
              "Other Profit||37|38|39|40|41|SMITHA1|||");
    EXPECT_EQ(findOlderFile(), std::nullopt);
}

TEST_F(LogMaintenance, TheFileOfAnImportCutShortIsGivenBackOnceANewPostFileIsImported) {
    replaceFile("\\KS\\.VEQ.PST.claimed-1", postedDeal("SMITH", "A1"));
    replaceFile(postFile, postedDeal("JONES", "B2"));
    EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [&] { import(); }));
    EXPECT_THAT(stockNumbers(), ElementsAre("B2"));
    EXPECT_EQ(readFile(postFile), postedDeal("SMITH", "A1"));
    import();
    EXPECT_THAT(stockNumbers(), testing::UnorderedElementsAre("A1", "B2"));
    EXPECT_EQ(findOlderFile(), std::nullopt);
}

TEST_F(LogMaintenance, ThePostFileStaysWhileADealOfItIsNotInTheLog) {
    const std::string good = postedDeal("SMITH", "A1");
    const std::pair<std::string, ErrorCode> cases[] = {
        {good + postedDeal("JONES", "A1"), ErrorCode::DuplicateKey},
        {postedDeal("A NAME THAT IS TOO LONG", "B2") + good, ErrorCode::ValueRefused},
        {good + left(postedDeal("JONES", "B2"), 90), ErrorCode::InputPastEnd},
        {good + "\"JON", ErrorCode::InputPastEnd},
    };
    for (const auto& [content, error] : cases) {
        openLog().removeAll();
        replaceFile(postFile, content);
        EXPECT_TRUE(raises(error, [&] { import(); }));
        EXPECT_THAT(stockNumbers(), ElementsAre("A1"));
        EXPECT_TRUE(ExistFile(postFile));
    }

    openLog().removeAll();
    replaceFile(postFile, good);
    const FullDisk full;
    EXPECT_ANY_THROW(import());
    EXPECT_TRUE(ExistFile(postFile));
}

TEST_F(LogMaintenance, AnImportCutShortIsFinishedByTheNextOneAndAKeptFileIsNamed) {
    const std::string first = postedDeal("SMITH", "A1");
    const auto failureOfImport = [this] {
        const auto failure = failureOf([this] { import(); });
        return failure ? failure->description() : "";
    };
    replaceFile(postFile, first + left(postedDeal("JONES", "B2"), 90));
    EXPECT_THAT(failureOfImport(), testing::EndsWith("\r\rVEQ.PST WAS KEPT: 1 DEAL COULD NOT BE STORED."));

    // The writer mends the file: the deal logged the first time is passed over, and the file goes.
    replaceFile(postFile, first + postedDeal("JONES", "B2"));
    EXPECT_EQ(failureOfImport(), "");
    EXPECT_THAT(stockNumbers(), ElementsAre("B2", "A1"));
    EXPECT_FALSE(ExistFile(postFile));

    // A deal that has been changed since it was logged is no longer the file's.
    const Row logged = loggedDeal("A1");
    openLog().update(logged, Row(logged).set("ByCity", "ELSEWHERE"));
    replaceFile(postFile, first);
    EXPECT_THAT(failureOfImport(), testing::AllOf(testing::HasSubstr("stock # A1"),
                                                  testing::HasSubstr("VEQ.PST WAS KEPT: 1 DEAL COULD NOT BE STORED.")));
    EXPECT_EQ(readFile(postFile), first);
}

TEST_F(LogMaintenance, LongImportsAndPurgesGoInBatchesAndMissNoDeal) {
    std::string file = header;
    for (int stock = 0; stock < 4500; ++stock) file += legacyRecord("19970101", "SAMPLE", std::to_string(stock));
    replaceFile(fixedRecordFile, file);
    const auto inThreeBatches = ElementsAre(testing::Lt(0.5), testing::Lt(1.0), 1.0);

    import();
    EXPECT_EQ(openLog().count(), 4500U);
    EXPECT_THAT(std::exchange(shares, {}), inThreeBatches);

    rebuild(Date(2000, 1, 1));
    EXPECT_EQ(openLog().count(), 0U);
    EXPECT_THAT(shares, inThreeBatches);
    EXPECT_LT(fileSize(DbPath) * 10, fileSize(uncompactedFile));
}

TEST_F(LogMaintenance, ThePurgeTakesOnlyDealsDatedBeforeTheCutOff) {
    logSale("A", "BEFORE", "12/31/1999");
    logSale("B", "ON", "01/01/2000");
    logSale("C", "UNDATED", "");
    rebuild(Date(2000, 1, 1));
    EXPECT_THAT(stockNumbers(), ElementsAre("ON", "UNDATED"));
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("BEFORE", "ON", "UNDATED"));

    rebuild(Date(2000, 1, 2));
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("ON", "UNDATED"));
    EXPECT_THAT(stockNumbers(uncompactedFile), ElementsAre("UNDATED"));
    EXPECT_THAT(failures, ElementsAre());
}

TEST_F(LogMaintenance, NothingIsPurgedWithoutABackup) {
    logSale("A", "OLD", "12/31/1999");
    {
        const Database dealDesk = openLog();
        rebuild(Date(2000, 1, 1));
    }
    makeFolder(backupFile);
    rebuild(Date(2000, 1, 1));

    EXPECT_THAT(failures, ElementsAre(ErrorCode::DatabaseInUse, ErrorCode::PathAccess));
    EXPECT_THAT(stockNumbers(), ElementsAre("OLD"));
}

TEST_F(LogMaintenance, ALogThatCannotTakeTheBackupsPlaceLeavesEveryFileAsItWasAndIsNotRetried) {
    logSale("A", "OLD", "12/31/1999");
    rebuild(Date(1980, 1, 1));
    const std::string log = readFile(DbPath);
    const std::string backup = readFile(backupFile);
    std::string damagedBackup = backup;
    damagedBackup.replace(0, 6, "xxxxxx");
    std::string damagedLog = log;
    damagedLog.replace(0, 6, "xxxxxx");
    const auto emptyLog = [] {
        // As a start made one where the log had gone.
        SoleAccess(DbPath).remove();
        MakeDBFile(DbPath);
    };
    const std::string noDeals =
        "THE LOG HOLDS NO DEALS, SO NOTHING WAS CHANGED\rAND .\\Backup\\ORVLOG.mdb IS KEPT AS IT WAS.\rTO USE THE "
        "BACKUP, PUT IT IN THE\rPLACE OF .\\ORVLOG.MDB.";
    const struct {
        const char* state;
        std::function<void()> make;
        std::string said;
    } cases[] = {
        {"a damaged log", [&] { replaceFile(DbPath, damagedLog); },
         "Unrecognized database format: .\\ORVLOG.MDB\rTHE LOG CANNOT BE READ, SO NOTHING WAS CHANGED\rAND "
         ".\\Backup\\ORVLOG.mdb IS KEPT AS IT WAS.\rHAVE .\\ORVLOG.MDB REPAIRED, OR PUT THE\rBACKUP IN ITS PLACE."},
        {"a damaged log and no backup",
         [&] {
             replaceFile(DbPath, damagedLog);
             deleteFile(backupFile);
         },
         "Unrecognized database format: .\\ORVLOG.MDB\rTHE LOG CANNOT BE READ, SO NOTHING WAS CHANGED.\rHAVE "
         ".\\ORVLOG.MDB REPAIRED."},
        {"an empty log", emptyLog, noDeals},
        {"an empty log and a damaged backup",
         [&] {
             emptyLog();
             replaceFile(backupFile, damagedBackup);
         },
         noDeals},
    };
    for (const auto& [state, make, said] : cases) {
        SCOPED_TRACE(state);
        make();
        const auto entries = nativeEntries(".");
        const std::string madeLog = readFile(DbPath);
        const std::string madeBackup = ExistFile(backupFile) ? readFile(backupFile) : "";
        try {
            rebuild(Date(2000, 1, 1));
            ADD_FAILURE() << "rebuilt";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.description(), said);
        }
        EXPECT_THAT(failures, ElementsAre());
        EXPECT_TRUE(readFile(DbPath) == madeLog);
        EXPECT_TRUE((ExistFile(backupFile) ? readFile(backupFile) : "") == madeBackup);
        EXPECT_EQ(nativeEntries("."), entries);
        EXPECT_THAT(stockNumbers(uncompactedFile), ElementsAre("OLD"));
        replaceFile(DbPath, log);
        replaceFile(backupFile, backup);
    }

    // A backup without deals holds nothing to lose.
    emptyLog();
    SoleAccess(DbPath).copyTo(backupFile);
    rebuild(Date(2000, 1, 1));
    EXPECT_THAT(failures, ElementsAre());
}

TEST_F(LogMaintenance, EveryDealThatThePurgeTakesIsInTheBackupWhateverAnotherProgramStoresMeanwhile) {
    logSale("A", "OLD", "12/31/1999");
    logSale("B", "NEW");
    OtherTool otherProgram(DbPath);
    const auto store = [&](const std::string& stock) {
        return otherProgram.run("INSERT INTO Orv (DateSold, ByLName, StkNbr, LNKey) VALUES ('1998-06-01', '" + stock +
                                "', '" + stock + "', '" + stock + stock + "')");
    };
    const auto usualWait = setLockTimeout(std::chrono::milliseconds(10));
    std::vector<std::string> stored;
    bool failOnce = true;
    // The first purge fails, as on a failing disk, and the user is asked.
    const Progress purging = [&](std::size_t, std::size_t) {
        stored.push_back(store("BETWEEN"));
        if (std::exchange(failOnce, false)) throw RuntimeError(ErrorCode::DeviceFailure, DbPath);
    };
    rebuildLog(Date(2000, 1, 1), purging, [&](const RuntimeError& error) {
        EXPECT_TRUE(error.is(ErrorCode::DeviceFailure));
        stored.push_back(store("ASKED"));
        return true;
    });
    setLockTimeout(usualWait);

    EXPECT_THAT(stored, ElementsAre("database is locked", "", "database is locked"));
    EXPECT_THAT(stockNumbers(), ElementsAre("NEW"));
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("OLD", "ASKED", "NEW"));
    EXPECT_THAT(stockNumbers(uncompactedFile), ElementsAre("NEW"));
}

TEST_F(LogMaintenance, RetryRepeatsTheFailedStepAndGivingUpLeavesALog) {
    logSale("A", "OLD", "12/31/1999");
    logSale("B", "NEW");
    makeFolder(uncompactedFile);
    std::optional<Database> dealDesk = openLog();
    int asked = 0;
    rebuildLog(Date(2000, 1, 1), progress, [&](const RuntimeError&) {
        dealDesk.reset();
        return ++asked < 3;
    });

    EXPECT_EQ(asked, 3);
    EXPECT_THAT(stockNumbers(), ElementsAre("NEW"));
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("OLD", "NEW"));
}

}  // namespace
}  // namespace office::orvlog
