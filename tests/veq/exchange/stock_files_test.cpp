#include <map>
#include <set>

#include <fcntl.h>

#include <filesystem>

#include "platform/files/claimed_file.h"
#include "platform/files/descriptor.h"
#include "tests/support/interruption.h"
#include "tests/veq/exchange/exchange_test.h"
#include "veq/exchange/stock_export.h"
#include "veq/exchange/stock_import.h"

namespace office::veq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string dataFile = "C:\\KS\\VEQ_DB.DBF";
const std::string indexFile = "C:\\KS\\VEQ_STK.NDX";
const std::string webFile = "C:\\KS\\VEQ_WB.DBF";
const std::string postFile = "VEQ.PST";

/// Texts by their position, counted from 1.
using Placed = std::map<std::size_t, std::string>;

std::string record(std::size_t length, const Placed& texts) {
    std::string bytes = blanks(length - 2) + "\r\n";
    for (const auto& [position, text] : texts) bytes.replace(position - 1, text.size(), text);
    return bytes;
}

std::string posted(Placed items) {
    std::string text;
    for (std::size_t number = 1; number <= 141; ++number)
        text += '"' + items[number] + (number % 47 ? "\"," : "\"\r\n");
    return text;
}

auto errorSaying(const std::string& text) {
    return AllOf(testing::Field(&Message::text, HasSubstr(text)), testing::Field(&Message::title, "IMPORT VEQ"));
}

class StockFiles : public ExchangeTest {
protected:
    static void stockThree() {
        stock("A100", {{"Year", "1998"},
                       {"Make", "Examplar"},
                       {"Model", "Rover"},
                       {"Body", "4DR"},
                       {"Color", "Teal"},
                       {"NoCyl", "6"},
                       {"Odom", "45210"},
                       {"SerialNo", "1XMPL00000000001"},
                       {"License", "SAMPLE1"},
                       {"LicST", "OR"},
                       {"LicExp", "11/30/2005"},
                       {"Price", "99999999"},
                       {"Invoice", "-350.5"},
                       {"Discription", "Twenty \"inch\" wheels, tow bar and a roof rack"},
                       {"COMMENT", "Clean "},
                       {"DateIn", "03/15/2004"},
                       {"CoachNbr", "C7"},
                       {"PurFrom", "Auction"}});
        stock("B200", {{"Price", "ask"}});
        stock(" ", {{"Year", "2005"}});
    }

    Messages import() {
        Database inventory = openInventory();
        return ImportVeq(inventory, findImportFile().value(), unwatched);
    }
};

TEST_F(StockFiles, TheTextExportQuotesNineteenValuesAndEscapesNothing) {
    stockThree();
    exportAsText(openInventory(), unwatched);
    EXPECT_EQ(readFile("VEQ.TXT"),
              R"("U","A100","1998","Examplar","Rover","4DR","Teal","6","45210","1XMPL00000000001","SAMPLE1","OR",)"
              R"("11/30/2005","99999999.00","-350.50","Twenty "inch" wheels, tow bar and a roof rack","Clean ",)"
              "\"03/15/2004\",\"C7\"\r\n"
              R"("U","B200","","","","","","","","","","","","0.00","0.00","","","","")"
              "\r\n");
}

TEST_F(StockFiles, TheOldFormatHoldsTheVehiclesThatHaveAYear) {
    stockThree();
    exportInOldFormat(openInventory(), unwatched);

    const std::string unwritten(765, '\0');
    EXPECT_EQ(readFile(dataFile), record(965, {{1, "U"}, {10, "05"}, {93, "0.00"}, {103, "0.00"}, {199, unwritten}}) +
                                      record(965, {{1, "UA100    98Examplar  Rover   4DR    Teal      6 45210"},
                                                   {57, "1XMPL00000000001  SAMPLE1 OR11/30/0599999999.0-350.50"},
                                                   {113, "Twenty \"inch\" wheels, tow bar Clean"},
                                                   {173, "03/15/04C7"},
                                                   {199, unwritten}}));
    EXPECT_EQ(readFile(indexFile), "        1     \r\nA100    2     \r\n");

    openInventory().removeAll();
    exportInOldFormat(openInventory(), unwatched);
    EXPECT_EQ(readFile(dataFile) + readFile(indexFile), "");
}

TEST_F(StockFiles, AnOldFormatExportCutShortNeverLeavesAnIndexOfOtherVehicles) {
    stockThree();
    exportInOldFormat(openInventory(), unwatched);
    const std::string oldData = readFile(dataFile);
    const std::string oldIndex = readFile(indexFile);
    openInventory().remove({"StkNbr", Is::Equal, "A100"});
    stock("Z900", {{"Year", "2004"}});
    const std::string newIndex = "        1     \r\nZ900    2     \r\n";
    std::set<std::string> states;
    afterEachInterruption(
        "\\KS", [this] { exportInOldFormat(openInventory(), unwatched); },
        [&] {
            const std::string data = readFile(dataFile);
            const bool oldDataStays = data == oldData;
            if (!ExistFile(indexFile)) {
                states.insert(oldDataStays ? "old data alone" : "new data alone");
            } else {
                EXPECT_EQ(readFile(indexFile), oldDataStays ? oldIndex : newIndex);
                states.insert(oldDataStays ? "old pair" : "new pair");
            }
        });
    EXPECT_THAT(states, ElementsAre("new data alone", "new pair", "old data alone", "old pair"));
}

TEST_F(StockFiles, AnExportReadBackAddsOnlyWhatHasGone) {
    stockThree();
    exportInOldFormat(openInventory(), unwatched);
    EXPECT_THAT(import(), IsEmpty());
    EXPECT_EQ(openInventory().count(), 3u);
    expectStored("A100", {{"PurFrom", "Auction"}});

    openInventory().remove({"StkNbr", Is::Equal, "A100"});
    EXPECT_THAT(import(), IsEmpty());
    expectStored("A100", {{"StkNbr", "A100    "},
                          {"Year", "1998"},
                          {"Make", "Examplar  "},
                          {"LicExp", "11/30/05"},
                          {"DateIn", "03/15/2004"},
                          {"PurFrom", ""},
                          {"Add2", ""},
                          {"StickerPr", "0.00"},
                          {"CostDiff", "350.5"}});
}

TEST_F(StockFiles, TheWebFileHasALongerDescriptionAndMarksItsVehicles) {
    const std::string cutShort = "NW5";
    replaceFile(webFile, record(1191, {{1, "NW1"},
                                       {10, "20"},
                                       {103, "12000"},
                                       {368, "!Note"},
                                       {399, "12/31/99"},
                                       {457, " 15500.5"},
                                       {507, "Own text"},
                                       {806, "$V8 5.7AUTO"},
                                       {905, "Tenth"},
                                       {1189, "#"}}) +
                             record(1191, {{1, "N*"}}) + record(1191, {{1, "Uw1"}}) +
                             record(1191, {{1, "UW2"}, {399, "13/45/99"}}) +
                             record(1191, {{1, "UW3"}, {399, "02/30/01"}}) + cutShort);

    EXPECT_THAT(import(), ElementsAre(Message{"ERROR - INVALID DATE"}, Message{"ERROR - INVALID DATE"}));
    EXPECT_EQ(openInventory().count(), 3u);
    expectStored("W1", {{"Status", "N"},
                        {"Year", "2020"},
                        {"Price", "0.00"},
                        {"Invoice", "12000.00"},
                        {"OrigAmt", "12000.00"},
                        {"FullWhsl", "0.00"},
                        {"CostDiff", "-12000"},
                        {"Discription", blanks(255) + "!"},
                        {"COMMENT", "Note" + blanks(26)},
                        {"DateIn", "12/31/1999"},
                        {"OrigDate", "12/31/1999"},
                        {"StickerPr", "15500.50"},
                        {"Desc3", "EXPORT TO WEB  "},
                        {"Add1", blanks(269) + "$"},
                        {"Engine", "V8 5.7"},
                        {"Desc10", "Tenth" + blanks(10)},
                        {"Add2", blanks(269) + "#"}});
    expectStored("W2", {{"Year", "2000"}, {"DateIn", ""}, {"OrigDate", ""}});
    EXPECT_TRUE(ExistFile(webFile));
}

TEST_F(StockFiles, ThePostFileComesFirstAndTheDriveIsKSDRVs) {
    EXPECT_FALSE(findImportFile());
    for (const std::string& path : {dataFile, webFile, ".\\" + postFile}) {
        replaceFile(path, "");
        EXPECT_EQ(findImportFile().value().path, path);
    }
    for (const auto& [drive, folder] : {std::pair{"D", "D:\\KS\\"}, {"E:\\DATA", "E:\\DATA\\KS\\"}}) {
        setenv("KSDRV", drive, 1);
        EXPECT_EQ(oldFormatIndexPath(), folder + std::string("VEQ_STK.NDX"));
    }
    unsetenv("KSDRV");
}

TEST_F(StockFiles, ThePostFileIsStoredAsReadWithoutItsAccountsAndThenDeleted) {
    replaceFile(postFile, posted({{1, "N"},
                                  {2, "P1"},
                                  {3, "98"},
                                  {4, "VOLKSWAGEN"},
                                  {14, "125"},
                                  {16, "Red, white"},
                                  {42, "99.5"},
                                  {43, "4010"},
                                  {138, "16.00"},
                                  {139, "4020"},
                                  {141, "Y"}}) +
                              "\r\n");

    EXPECT_THAT(import(), IsEmpty());
    expectStored("P1", {{"Year", "98"},
                        {"Make", "VOLKSWAGEN"},
                        {"Price", "125"},
                        {"Discription", "Red, white"},
                        {"OrigAmt", "99.5"},
                        {"OAAcct1", ""},
                        {"CostAmt16", "16.00"},
                        {"CAcctA16", ""},
                        {"CPost16", ""},
                        {"CostDiff", ""}});
    EXPECT_FALSE(ExistFile(postFile));
}

TEST_F(StockFiles, APostedVehicleIsStoredAsTheFileGivesItOrNotAtAll) {
    // A memo takes any length.
    const std::string good = posted({{2, "P1"}, {4, "VOLKSWAGEN"}, {16, std::string(600, 'D')}});
    const struct {
        std::string vehicle;
        std::string named;
    } cases[] = {
        {posted({{2, "P2"}, {4, "VOLKSWAGENXX"}}), "Vehicle P2: Make takes at most 10 characters"},
        {posted({{2, "P2"}, {4, std::string("MA\0ZDA", 6)}}), "Vehicle P2: Make holds character 0"},
        {posted({{1, std::string(1, '\0')}, {2, "P2"}}), "Vehicle P2: Status holds character 0"},
        {posted({{2, "Stock P22"}}), "Vehicle Stock P22: StkNbr takes at most 8 characters"},
        {R"("U","P2","2001")", "Vehicle P2: VEQ.PST ends inside it"},
        {R"("U")", "Vehicle without a stock number: VEQ.PST ends inside it"},
        {"\"U\",\"P2\",\"20", "Vehicle P2: VEQ.PST ends inside it"},
    };
    for (const auto& [vehicle, named] : cases) {
        SCOPED_TRACE(named);
        openInventory().removeAll();
        replaceFile(postFile, good + vehicle + "\r\n");
        EXPECT_THAT(import(),
                    ElementsAre(AllOf(errorSaying(named), errorSaying("\r\rVEQ.PST WAS KEPT: 1 VEHICLE COULD NOT"))));
        EXPECT_EQ(openInventory().count(), 1u);
        expectStored("P1", {{"Make", "VOLKSWAGEN"}, {"Discription", std::string(600, 'D')}});
        EXPECT_TRUE(ExistFile(postFile));
    }

    // Once the file is mended, it imports whole and goes.
    replaceFile(postFile, good + posted({{2, "P2"}, {4, "MAZDA"}}));
    EXPECT_THAT(import(), IsEmpty());
    expectStored("P2", {{"Make", "MAZDA"}});
    EXPECT_FALSE(ExistFile(postFile));
}

TEST_F(StockFiles, ThePostFileIsKeptUntilEveryVehicleInItIsStored) {
    stock("OLD", {{"Make", "Kept"}});
    replaceFile(postFile, posted({{1, "N"}, {2, "P1"}}) + posted({{1, "N"}, {2, "old"}, {4, "Posted"}}) +
                              posted({{1, "N"}, {2, "P2"}}));
    const auto kept = AllOf(errorSaying("Vehicle old: Another record has the same value"),
                            errorSaying("\r\rVEQ.PST WAS KEPT: 1 VEHICLE COULD NOT BE STORED."));
    EXPECT_THAT(import(), ElementsAre(kept));
    expectStored("OLD", {{"Make", "Kept"}});
    EXPECT_TRUE(ExistFile(postFile));

    // The vehicles stored the first time are no longer in the way.
    EXPECT_THAT(import(), ElementsAre(kept));
    EXPECT_EQ(openInventory().count(), 3u);

    openInventory().remove({"StkNbr", Is::Equal, "OLD"});
    EXPECT_THAT(import(), IsEmpty());
    expectStored("old", {{"Make", "Posted"}});
    EXPECT_EQ(openInventory().count(), 3u);
    EXPECT_FALSE(ExistFile(postFile));
}

TEST_F(StockFiles, ThePostFileStaysWhileAVehicleCannotBeSaved) {
    const std::string withoutStockNumber = posted({{1, "U"}});
    replaceFile(postFile, withoutStockNumber + posted({{2, "P1"}}) + posted({{2, "P1"}}));
    {
        const FullDisk full;
        EXPECT_THAT(import(), ElementsAre(AllOf(errorSaying("VEQDATA"), errorSaying("3 VEHICLES COULD NOT"))));
    }
    EXPECT_EQ(openInventory().count(), 0u);

    EXPECT_THAT(import(), ElementsAre(AllOf(errorSaying("Vehicle without a stock number: "),
                                            errorSaying("cannot be empty"), errorSaying("1 VEHICLE COULD NOT"))));
    EXPECT_EQ(openInventory().count(), 1u);
    EXPECT_TRUE(ExistFile(postFile));
}

TEST_F(StockFiles, AnImportRemovesNothingThatWasWrittenToThePostFileMeanwhile) {
    const std::string first = posted({{2, "P1"}});
    const std::string appended = posted({{2, "P8"}});
    const std::string written = posted({{2, "P9"}});
    const std::string kept =
        "VEQ.PST WAS KEPT: MORE WAS WRITTEN TO IT\rDURING THE IMPORT.\rIMPORT AGAIN TO STORE THE REST.";
    const std::string keptAs =
        "VEQ.PST WAS KEPT AS VEQ-2.PST: MORE WAS WRITTEN TO IT\rDURING THE IMPORT.\rA NEW VEQ.PST "
        "WAS WRITTEN MEANWHILE. IMPORT IT, THEN\rRENAME VEQ-2.PST TO VEQ.PST AND IMPORT AGAIN.";
    const struct {
        const char* name;
        bool appends;  ///< Through a handle that the writer opened before the import.
        bool writesNew;
        std::string told;
        std::string postFileAfter;
        std::string keptFile;
    } cases[] = {
        {"nothing meanwhile", false, false, "", "", ""},
        {"a new post file", false, true, "", written, ""},
        {"lines appended", true, false, kept, first + appended, ""},
        {"both", true, true, keptAs, written, first + appended},
    };
    for (const auto& [name, appends, writesNew, told, postFileAfter, keptFile] : cases) {
        SCOPED_TRACE(name);
        openInventory().removeAll();
        replaceFile(postFile, first);
        const Descriptor writer(postFile, O_WRONLY | O_APPEND);
        const Progress writing = [&](std::size_t, std::size_t) {
            if (appends) writer.write(appended);
            if (writesNew) replaceFile(postFile, written);
        };
        Database inventory = openInventory();
        const Messages messages = ImportVeq(inventory, findImportFile().value(), writing);
        EXPECT_EQ(messages.empty() ? "" : messages.at(0).text, told);
        expectStored("P1", {});
        EXPECT_EQ(readFileIfAny(postFile).value_or(""), postFileAfter);
        EXPECT_EQ(readFileIfAny("VEQ-2.PST").value_or(""), keptFile);
        if (ExistFile("VEQ-2.PST")) deleteFile("VEQ-2.PST");
        EXPECT_THAT(nativeEntries("."), testing::Not(testing::Contains(testing::StartsWith(".VEQ.PST"))));
    }

    // What was kept is stored by the next import, and the vehicles already stored are passed over.
    replaceFile(postFile, first + appended);
    EXPECT_THAT(import(), IsEmpty());
    expectStored("P8", {});
    EXPECT_FALSE(ExistFile(postFile));
}

TEST_F(StockFiles, AVehicleThatCannotBeStoredKeepsTheFileBesideANewOne) {
    stock("OLD", {{"Make", "Kept"}});
    replaceFile(postFile, posted({{2, "P1"}}) + posted({{2, "old"}}));
    const std::string written = posted({{2, "P9"}});
    Database inventory = openInventory();
    const Messages messages = ImportVeq(inventory, findImportFile().value(), [&](std::size_t, std::size_t) {
        if (!ExistFile(postFile)) replaceFile(postFile, written);
    });
    EXPECT_THAT(messages,
                ElementsAre(errorSaying("\r\rVEQ.PST WAS KEPT AS VEQ-2.PST: 1 VEHICLE COULD NOT BE STORED.")));
    EXPECT_EQ(readFile(postFile), written);
    EXPECT_EQ(readFile("VEQ-2.PST"), posted({{2, "P1"}}) + posted({{2, "old"}}));
}

TEST_F(StockFiles, APostFileThatAnotherImportHasClaimedIsLeftToIt) {
    replaceFile(postFile, posted({{2, "P1"}}));
    const ImportFile found = findImportFile().value();
    {
        const ClaimedFile otherImport(found.path);
        Database inventory = openInventory();
        EXPECT_THAT(ImportVeq(inventory, found, unwatched),
                    ElementsAre(errorSaying("ANOTHER USER IS IMPORTING OR HAS IMPORTED VEQ.PST,\rSO THIS IMPORT "
                                            "ADDED NOTHING.")));
        EXPECT_EQ(openInventory().count(), 0u);
    }
    // A claim that ends without its import's end gives the file back.
    EXPECT_EQ(readFile(postFile), posted({{2, "P1"}}));
    EXPECT_THAT(import(), IsEmpty());
    EXPECT_EQ(openInventory().count(), 1u);
}

TEST_F(StockFiles, TheFileOfAnImportCutShortBesideANewPostFileIsGivenBackOnceTheNameIsFree) {
    // A Veq stopped mid-import left its claim, and the deal desk has posted again since.
    replaceFile(".VEQ.PST.claimed-1", posted({{2, "P1"}}) + posted({{2, "P2"}}));
    replaceFile(postFile, posted({{2, "P3"}}));
    EXPECT_THAT(import(), ElementsAre(errorSaying("AN EARLIER IMPORT OF VEQ.PST WAS CUT SHORT,\rAND ITS FILE IS "
                                                  "VEQ.PST AGAIN.\rIMPORT AGAIN TO STORE WHAT IT DID NOT.")));
    EXPECT_EQ(openInventory().count(), 1u);
    EXPECT_EQ(readFile(postFile), posted({{2, "P1"}}) + posted({{2, "P2"}}));
    EXPECT_THAT(import(), IsEmpty());
    for (const char* stockNumber : {"P1", "P2", "P3"}) EXPECT_EQ(stored(stockNumber, "StkNbr"), stockNumber);
    EXPECT_FALSE(ExistFile(postFile));
}

TEST_F(StockFiles, APostFileThatIsAFolderOrALinkKeepsItsName) {
    makeFolder(postFile);
    Database inventory = openInventory();
    EXPECT_THAT(ImportVeq(inventory, {".\\VEQ.PST"}, unwatched),
                ElementsAre(errorSaying(".\\VEQ.PST\rSO NOTHING WAS IMPORTED.")));
    EXPECT_TRUE(folderExists(postFile));
    std::filesystem::remove(postFile);

    // The link goes as the file would, and the file that it leads to stays.
    replaceFile("POSTED.TXT", posted({{2, "P1"}}));
    std::filesystem::create_symlink("POSTED.TXT", postFile);
    EXPECT_THAT(import(), IsEmpty());
    expectStored("P1", {});
    EXPECT_FALSE(std::filesystem::is_symlink(postFile));
    EXPECT_EQ(readFile("POSTED.TXT"), posted({{2, "P1"}}));
}

TEST_F(StockFiles, NoVehicleIsLostBetweenBatches) {
    std::string records;
    for (int number = 1; number <= 1001; ++number) records += record(965, {{2, std::to_string(number)}});
    replaceFile(dataFile, records);
    EXPECT_THAT(import(), IsEmpty());
    EXPECT_EQ(openInventory().count(), 1001u);
}

}  // namespace
}  // namespace office::veq
