#include "veq/records/inventory.h"

#include <chrono>
#include <filesystem>

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"
#include "veq/records/rebuild.h"
#include "veq/records/start_up.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class InventoryFile : public testing::Test {
protected:
    static Row vehicle(const std::string& stockNumber, const Table& table = inventoryTable()) {
        return Row(table).set("StkNbr", stockNumber).set("Make", "Examplar");
    }

    static Table olderTable() {
        const auto& fields = inventoryTable().fields();
        return {"Inventory", {fields.begin(), fields.end() - 2}, inventoryTable().indexes()};
    }

    static void stockOneVehicle() {
        CreateVeqDb(DbPath);
        openInventory().insert(vehicle("A1"));
    }

    static auto says(auto text) { return ElementsAre(testing::Field(&Message::text, text)); }

    static Messages startUp() {
        Settings settings;
        return veq::startUp(settings);
    }

    ScratchOffice office{"VEQ"};
};

TEST_F(InventoryFile, FieldsStandWhereTheExchangeFormatsExpectThem) {
    const Table& table = inventoryTable();
    EXPECT_EQ(table.fields().size(), 143U);
    const std::pair<std::string, std::size_t> positions[] = {
        {"Status", 0},  {"Discription", 15}, {"Add1", 28},     {"Add2", 39},
        {"OAPost", 44}, {"CostDate1", 45},   {"CPost16", 140}, {"CostDiff", 142},
    };
    for (const auto& [name, position] : positions) EXPECT_EQ(table.positionOf(name), position) << name;
}

TEST_F(InventoryFile, TheFirstStartCreatesATableKeyedByStockNumber) {
    EXPECT_THAT(startUp(), IsEmpty());
    Database inventory = openInventory();
    inventory.insert(vehicle("A1").set("Status", ""));
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [&] { inventory.insert(vehicle("A1")); }));
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [&] { inventory.insert(vehicle("")); }));
}

TEST_F(InventoryFile, AnEmptyTableIsRenewedUnderAnotherProgramThatHasItOpen) {
    createDatabase(DbPath, olderTable());
    Database dealDesk = openInventory();
    CheckDbSchema();
    dealDesk.insert(vehicle("T1").set("FullWhsl", ""));
    EXPECT_EQ(openInventory().count(), 1U);
}

TEST_F(InventoryFile, AnOlderTableKeepsItsVehiclesAndGainsTheWholesaleFields) {
    createDatabase(DbPath, olderTable());
    Database(DbPath, olderTable()).insert(vehicle("A1", olderTable()));
    CheckDbSchema();
    EXPECT_THAT(openInventory().rows(), ElementsAre(vehicle("A1")));
}

TEST_F(InventoryFile, AFileThatCannotBeOpenedIsNeverTakenForEmpty) {
    const std::string content(5000, 'x');
    replaceFile(DbPath, content);
    EXPECT_THAT(startUp(), IsEmpty());
    EXPECT_THAT(rebuildInventory(), says(EndsWith("\rDatabase .\\VEQDATA.mdb NOT REPAIRED")));
    EXPECT_EQ(readFile(DbPath), content);
}

TEST_F(InventoryFile, RebuildLeavesAnotherProgramsInventoryAsItsFileWouldBeLeft) {
    const Table foreign("Inventory", {{"Name"}, {"Notes"}}, {{"Name", IndexKind::Primary}});
    createDatabase(DbPath, foreign);
    {
        Database recipes(DbPath, foreign);
        for (const char* name : {"A RECIPE", "ANOTHER"}) recipes.insert(Row(foreign).set("Name", name));
        recipes.remove({"Name", Is::Equal, "ANOTHER"});
    }
    const std::string before = readFile(DbPath);
    EXPECT_THAT(rebuildInventory(),
                says("Unrecognized database format: .\\VEQDATA.mdb\rDatabase .\\VEQDATA.mdb NOT REPAIRED"));
    EXPECT_TRUE(readFile(DbPath) == before);
    EXPECT_THAT(listFiles("."), ElementsAre("VEQDATA.mdb"));
}

TEST_F(InventoryFile, TheRebuildTouchesOnlyItsOwnCopyAndNamesAnyOtherFileOfThatName) {
    const std::string advice =
        "\rVEQDATAO.mdb IS NOT A COPY THAT THE\rREBUILD CAN USE OR DELETE.\r"
        "MOVE IT TO ANOTHER FOLDER OR\rRENAME IT, AND REBUILD AGAIN.";
    const Table foreign("Deals", {{"Buyer"}}, {{"Buyer", IndexKind::Primary}});
    createDatabase("VEQDATAO.mdb", foreign);
    const std::string other = readFile("VEQDATAO.mdb");
    EXPECT_THAT(startUp(), says("Unrecognized database format: VEQDATAO.mdb" + advice));
    deleteFile(DbPath);
    EXPECT_THAT(rebuildInventory(),
                says("NO DATA FILES TO REBUILD\r\rUnrecognized database format: VEQDATAO.mdb" + advice));
    EXPECT_TRUE(readFile("VEQDATAO.mdb") == other);
    std::filesystem::remove("VEQDATAO.mdb");

    // An old copy never takes the place of an inventory whose last vehicle was sold.
    stockOneVehicle();
    SoleAccess(DbPath).compactInto("VEQDATAO.mdb");
    openInventory().removeAll();
    EXPECT_THAT(startUp(), says("File already exists: VEQDATAO.mdb" + advice));
    EXPECT_EQ(openInventory().count(), 0U);
    EXPECT_THAT(rebuildInventory(), says("Database .\\VEQDATA.mdb REPAIRED\r\rDatabase .\\VEQDATA.mdb NOT COMPACTED"
                                         "\r\rFile already exists: VEQDATAO.mdb" +
                                         advice));
    EXPECT_EQ(openInventory().count(), 0U);
    EXPECT_TRUE(ExistFile("VEQDATAO.mdb"));
    std::filesystem::remove("VEQDATAO.mdb");

    makeFolder("VEQDATAO.mdb");
    EXPECT_THAT(rebuildInventory(), says(EndsWith(" NOT COMPACTED\r\rPath/File access error: VEQDATAO.mdb" + advice)));
    std::filesystem::remove("VEQDATAO.mdb");
    EXPECT_THAT(rebuildInventory(), says(EndsWith(" Compacted")));
}

TEST_F(InventoryFile, NoInventoryIsMadeWhileItsCopyCannotBeReadAndALaterStartMovesTheCopyIn) {
    const std::string unread =
        "The database is locked by another user: VEQDATAO.mdb\rVEQDATAO.mdb CANNOT BE READ NOW.\rTRY AGAIN LATER.";
    stockOneVehicle();
    SoleAccess(DbPath).compactInto("VEQDATAO.mdb");
    const auto usualWait = setLockTimeout(std::chrono::milliseconds(10));
    {
        const FileLock anotherProgram("VEQDATAO.mdb", FileLock::Mode::Shared);
        EXPECT_THAT(startUp(), IsEmpty()) << "the inventory beside it is whole";
        EXPECT_THAT(rebuildInventory(),
                    says("Database .\\VEQDATA.mdb REPAIRED\r\rDatabase .\\VEQDATA.mdb NOT COMPACTED\r\r" + unread));

        SoleAccess(DbPath).remove();
        EXPECT_THAT(startUp(), ElementsAre(Message{unread, "MAIN", Icon::Critical}));
        EXPECT_FALSE(ExistFile(DbPath));
        EXPECT_THAT(rebuildInventory(), says("NO DATA FILES TO REBUILD\r\r" + unread));
        EXPECT_FALSE(ExistFile(DbPath));
    }
    setLockTimeout(usualWait);
    EXPECT_THAT(startUp(), IsEmpty());
    EXPECT_THAT(listFiles("."), ElementsAre("VEQDATA.mdb"));
    EXPECT_THAT(openInventory().rows(), ElementsAre(vehicle("A1")));
}

TEST_F(InventoryFile, AFailedCreationIsReported) {
    const FullDisk full;
    EXPECT_THAT(startUp(), ElementsAre(testing::Field(&Message::title, "MAKE DB FILE")));
}

TEST_F(InventoryFile, RebuildKeepsTheVehicles) {
    EXPECT_THAT(rebuildInventory(), says("NO DATA FILES TO REBUILD"));
    stockOneVehicle();
    EXPECT_THAT(rebuildInventory(), says("Database .\\VEQDATA.mdb REPAIRED\r\rDatabase .\\VEQDATA.mdb Compacted"));
    EXPECT_THAT(openInventory().rows(), ElementsAre(vehicle("A1")));
    EXPECT_FALSE(ExistFile("VEQDATAO.mdb"));
}

TEST_F(InventoryFile, RebuildTouchesNoOpenInventory) {
    stockOneVehicle();
    const Database elsewhere = openInventory();
    const std::string before = readFile(DbPath);
    EXPECT_THAT(rebuildInventory(), says(EndsWith(" NOT REPAIRED")));
    EXPECT_EQ(readFile(DbPath), before);
}

TEST_F(InventoryFile, ACopyThatCannotBeReadIsKeptAndNamedAndNoInventoryIsMadeBesideIt) {
    const std::string damaged =
        "The database is damaged: VEQDATAO.mdb\rVEQDATAO.mdb IS LEFT FROM A REBUILD\r"
        "THAT DID NOT FINISH, AND MAY HOLD\rTHE ONLY COPY OF THE UNITS, BUT\r"
        "IT CANNOT BE READ. HAVE IT REPAIRED,\rOR MOVE IT TO ANOTHER FOLDER\r";
    stockOneVehicle();
    SoleAccess(DbPath).compactInto("VEQDATAO.mdb");
    SoleAccess(DbPath).remove();
    const std::string sound = readFile("VEQDATAO.mdb");
    const std::string header = "SQLite format 3";
    std::string copy = sound;
    copy.replace(0, header.size(), std::string(header.size(), 'x'));
    replaceFile("VEQDATAO.mdb", copy);

    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(startUp(), ElementsAre(Message{damaged + "TO START AN EMPTY INVENTORY.", "MAIN", Icon::Critical}));
        EXPECT_THAT(listFiles("."), ElementsAre("VEQDATAO.mdb"));
    }
    EXPECT_THAT(rebuildInventory(), says("NO DATA FILES TO REBUILD\r\r" + damaged + "TO START AN EMPTY INVENTORY."));
    EXPECT_TRUE(readFile("VEQDATAO.mdb") == copy);

    // Another program makes an inventory meanwhile: the copy may still hold the only units.
    CreateVeqDb(DbPath);
    openInventory().insert(vehicle("T1"));
    EXPECT_THAT(startUp(), says(damaged + "AND REBUILD AGAIN."));
    EXPECT_THAT(rebuildInventory(), says("Database .\\VEQDATA.mdb REPAIRED\r\rDatabase .\\VEQDATA.mdb NOT COMPACTED"
                                         "\r\r" +
                                         damaged + "AND REBUILD AGAIN."));
    EXPECT_TRUE(readFile("VEQDATAO.mdb") == copy);
    SoleAccess(DbPath).remove();

    // Repaired, the copy is the inventory again.
    replaceFile("VEQDATAO.mdb", sound);
    EXPECT_THAT(startUp(), IsEmpty());
    EXPECT_THAT(openInventory().rows(), ElementsAre(vehicle("A1")));

    // Moved away, it leaves room for an empty inventory; a copy of no length holds nothing and goes.
    SoleAccess(DbPath).remove();
    replaceFile("VEQDATAO.mdb", "");
    EXPECT_THAT(startUp(), IsEmpty());
    EXPECT_THAT(listFiles("."), ElementsAre("VEQDATA.mdb"));
    EXPECT_EQ(openInventory().count(), 0U);
}

TEST_F(InventoryFile, ACopyThatARebuildLeftGoesUnlessItCannotBeToldWhichFileHoldsTheVehicles) {
    stockOneVehicle();
    SoleAccess(DbPath).compactInto("VEQDATAO.mdb");
    const std::string copy = readFile("VEQDATAO.mdb");
    const std::string sound = readFile(DbPath);
    replaceFile(DbPath, sound.substr(0, sound.size() / 2));
    EXPECT_THAT(rebuildInventory(), says(EndsWith(" NOT REPAIRED\r\rVEQDATAO.mdb IS LEFT FROM A REBUILD\r"
                                                  "THAT DID NOT FINISH, AND HOLDS\rTHE UNITS AS THEY WERE THEN.\r"
                                                  "TO USE IT, MOVE VEQDATA.mdb\rTO ANOTHER FOLDER AND RENAME\r"
                                                  "VEQDATAO.mdb TO VEQDATA.mdb.")));
    EXPECT_TRUE(readFile("VEQDATAO.mdb") == copy);
    EXPECT_TRUE(readFile(DbPath) == sound.substr(0, sound.size() / 2));

    replaceFile(DbPath, sound);
    EXPECT_THAT(rebuildInventory(), says(EndsWith(" Compacted")));
    EXPECT_THAT(listFiles("."), ElementsAre("VEQDATA.mdb"));
    EXPECT_THAT(openInventory().rows(), ElementsAre(vehicle("A1")));
}

TEST_F(InventoryFile, ARebuildOffersBesideADamagedInventoryOnlyACopyThatHoldsUnits) {
    const std::string unreadableCopy =
        "\r\rVEQDATAO.mdb IS LEFT FROM A REBUILD\rTHAT DID NOT FINISH, AND MAY HOLD\rTHE ONLY COPY OF THE UNITS, "
        "BUT\rIT CANNOT BE READ EITHER. HAVE\rBOTH FILES REPAIRED.";
    stockOneVehicle();
    const std::string sound = readFile(DbPath);
    const std::string damaged = "SQLite format 3 is no more" + sound.substr(26);
    const std::pair<std::string, std::string> copiesAndAdvice[] = {
        {damaged, unreadableCopy},
        {std::string(5000, 'x'), unreadableCopy},
        {"", ""},
    };
    replaceFile(DbPath, damaged);
    for (const auto& [copy, advice] : copiesAndAdvice) {
        replaceFile("VEQDATAO.mdb", copy);
        EXPECT_THAT(
            rebuildInventory(),
            says("Unrecognized database format: .\\VEQDATA.mdb\rDatabase .\\VEQDATA.mdb NOT REPAIRED" + advice));
        EXPECT_TRUE(readFile("VEQDATAO.mdb") == copy);
        EXPECT_TRUE(readFile(DbPath) == damaged);
    }
}

}  // namespace
}  // namespace office::veq
