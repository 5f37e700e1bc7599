#include <chrono>

#include "kesta/posting/log_export.h"
#include "kesta/posting/posting_file.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/windows/recall.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/windows/stored_deal_test.h"
#include "tests/kesta/storage/another_desk.h"
#include "tests/kesta/storage/stored_deals.h"
#include "tests/support/other_process.h"

namespace office::kesta {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char overwriteQuestion[] = "OVER-WRITE EXISTING DEAL";
constexpr char replaceQuestion[] = "REPLACE THAT DEAL WITH THIS ONE?";

Database log() {
    return {logFile, orvlog::logTable()};
}

/// What another desk does while this desk's question about JONES's 4512.W waits, and what this desk is then asked.
struct Meanwhile {
    const char* name;
    void (*otherDesk)();
    const char* askedAgain;  ///< Empty: nothing is in the way any more, and the command goes on.
    const char* standsAfterNo;
    bool logs = false;  ///< The other desk's deal is in the log afterwards.
};

/// Two desks on one deal folder: this one, on the screen, has stored SAMPLE as 4512 with F6. The other desk stores,
/// deletes and exports through the rules that its own windows use.
class AnotherDealsFileTest : public StoredDealTest {
public:
    void SetUp() override {
        StoredDealTest::SetUp();
        createWithFolder(logFile, orvlog::logTable());
        expectQuestion(overwriteQuestion, Answer::Yes);
        whenShown("StorRecl", [] { press("Enter"); });
        menu("mnuSave");
    }

    static void otherDeskStores(std::string_view fileName, std::string_view buyer, std::string_view firstName = {}) {
        StoredDeal stored;
        stored.deal.By.LName = buyer;
        stored.deal.By.FirstMI = firstName;
        Messages messages;
        storeAsAnotherDesk(stored, *DealName::ofFile(dealFolder, fileName), messages);
    }

    static void otherDeskDeletes() {
        for (const std::string& file : listFiles(dealFolder, "4512.*")) deleteDeal(*DealName::ofFile(dealFolder, file));
    }

    /// The other desk recalls this desk's file and exports it unchanged.
    static void otherDeskExports() {
        StoreClaim claim = agreeingClaim(keepFile("..\\DEALS\\4512.W"));
        Messages messages;
        StoredDeal open = readDeal(claim.ownFile(), messages);
        ASSERT_TRUE(exportDeal(open, storedAtOnce(open.deal), {}, claim, messages));
    }

    /// Its buyer, for each file of the stock number.
    static std::vector<std::string> buyers() {
        std::vector<std::string> names;
        Messages messages;
        for (const std::string& file : listFiles(dealFolder, "4512.*"))
            names.push_back(file + " " + readDealFile(dealFolder + file, messages).deal.By.LName);
        return names;
    }

    /// The question about another deal's file, naming it; No is what Enter gives.
    void expectReplaceQuestion(const std::string& fileAndBuyer, Answer answer) {
        expectQuestion(AllOf(HasSubstr(fileAndBuyer), HasSubstr(replaceQuestion)), answer);
    }
    void expectNoAsDefault() const {
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().buttons, Buttons::YesNo);
        EXPECT_EQ(boxes().back().preferred, Answer::No);
    }

    /// The question about JONES's working file, with what another desk does while it waits. Yes.
    void expectFirstQuestion(const Meanwhile& meanwhile) {
        expectQuestionAfter(AllOf(HasSubstr("..\\DEALS\\4512.W\rBUYER: JONES, WORKING"), HasSubstr(replaceQuestion)),
                            meanwhile.otherDesk, Answer::Yes);
    }
    /// The question about what the other desk stored meanwhile, answered No. True when nothing is asked again, and the
    /// command goes on.
    bool expectAskedAgain(const Meanwhile& meanwhile) {
        if (*meanwhile.askedAgain == '\0') return true;
        expectReplaceQuestion(meanwhile.askedAgain, Answer::No);
        return false;
    }

    /// `stores`: the deal is stored, and the forms menu comes.
    void formsCommand(bool stores = true) {
        if (stores) whenShown("frmMenu", closeWindow);
        press("Ctrl+F");
    }
    void exportCommand() {
        whenShown("frmMisc", [] { press("Alt+E"); });
        press("Ctrl+E");
    }
    /// `atPrinter` runs while the printer dialog is up.
    void printRecap(const std::function<void()>& atPrinter = nullptr, bool printerShown = true) {
        whenShown("frmRecap", [this, atPrinter, printerShown] {
            if (printerShown) {
                whenShown("frmPrinter", [atPrinter] {
                    if (atPrinter) atPrinter();
                    press("Enter");
                });
                expectQuestion("INSERT BLANK SHEET IN PRINTER", Answer::Ok);
            }
            press("Alt+P");
            if (front() == "frmRecap") press("Alt+E");
        });
        press("Alt+=");
    }
};

TEST_F(AnotherDealsFileTest, IsAnyFileOfTheStockNumberThatIsNotAsThisDeskLastStoredOrRecalledIt) {
    const struct {
        const char* name;
        std::function<void(AnotherDealsFileTest&)> otherDesk;
        const char* question;  ///< Empty: nothing is asked.
        const char* fileAfterNo;
    } cases[] = {
        {"nobody else", [](auto&) {}, "", "4512.W SAMPLE"},
        {"stored over it", [](auto&) { otherDeskStores("4512.W", "JONES"); },
         "..\\DEALS\\4512.W\rBUYER: JONES, WORKING", "4512.W JONES"},
        {"deleted and stored again",
         [](auto&) {
             otherDeskDeletes();
             otherDeskStores("4512.W", "JONES");
         },
         "..\\DEALS\\4512.W\rBUYER: JONES, WORKING", "4512.W JONES"},
        {"stored as recapped", [](auto&) { otherDeskStores("4512.R", "JONES"); },
         "..\\DEALS\\4512.R\rBUYER: JONES, RECAPPED", "4512.R JONES"},
        {"exported as it was", [](auto&) { otherDeskExports(); },
         "..\\DEALS\\4512.F\rBUYER: SAMPLE, FINALIZED\r\rTHE F&I LOG HAS A DEAL UNDER THIS STOCK #.", "4512.F SAMPLE"},
        {"deleted", [](auto&) { otherDeskDeletes(); }, "", "4512.W SAMPLE"},
        {"stored over it, and recalled here since",
         [](AnotherDealsFileTest& test) {
             otherDeskStores("4512.W", "JONES");
             test.whenShown("StorRecl", [] {
                 control<TextBox>("txtStkNbr").setFocus();
                 type("4512");
                 press("Enter");
             });
             menu("mnuRecall");
         },
         "", "4512.W JONES"},
    };
    for (const auto& [name, otherDesk, question, fileAfterNo] : cases) {
        SCOPED_TRACE(name);
        otherDesk(*this);
        const bool asks = *question != '\0';
        if (asks) expectReplaceQuestion(question, Answer::No);
        formsCommand(!asks);
        if (asks) expectNoAsDefault();
        EXPECT_THAT(buyers(), ElementsAre(fileAfterNo));

        // Back to SAMPLE, stored by this desk.
        log().removeAll();
        otherDeskDeletes();
        deal.By.LName = "SAMPLE";
        formsCommand();
    }
}

TEST_F(AnotherDealsFileTest, NamesTheDealThatWouldGo) {
    otherDeskStores("4512.W", "JONES");
    expectQuestion(
        "STOCK # 4512 HOLDS ANOTHER DEAL:\r\r..\\DEALS\\4512.W\rBUYER: JONES, WORKING\r\r"
        "REPLACE THAT DEAL WITH THIS ONE?",
        Answer::No, "KESTA");
    formsCommand(false);
    EXPECT_EQ(boxes().back().message.icon, Icon::Exclamation);

    // F6 keeps its own question.
    expectQuestion(overwriteQuestion, Answer::No);
    whenShown("StorRecl", [] { press("Enter"); });
    menu("mnuSave");
    EXPECT_THAT(buyers(), ElementsAre("4512.W JONES"));
}

TEST_F(AnotherDealsFileTest, IsReplacedByNoCommandWithoutLeave) {
    otherDeskStores("4512.W", "JONES");
    const std::string replaced = "..\\DEALS\\4512.W\rBUYER: JONES";

    expectReplaceQuestion(replaced, Answer::No);
    exportCommand();
    EXPECT_EQ(log().count(), 0);

    // Asked before the printer is, No prints nothing.
    expectReplaceQuestion(replaced, Answer::No);
    printRecap(nullptr, false);
    EXPECT_THAT(office.printouts(), IsEmpty());

    expectQuestion("POST DEAL", Answer::Ok, "KESTA");
    expectReplaceQuestion(replaced, Answer::No);
    worksheet().menus.mnuPostDeal.onClick.raise();
    settle();
    EXPECT_FALSE(ExistFile(postingFile));

    expectReplaceQuestion(replaced, Answer::No);
    press("Ctrl+F1");
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_THAT(buyers(), ElementsAre("4512.W JONES"));
    EXPECT_EQ(deal.DealStat, "W");

    // Let go, the file becomes the desk's own.
    expectReplaceQuestion(replaced, Answer::Yes);
    exportCommand();
    EXPECT_EQ(log().count(), 1);
    EXPECT_THAT(buyers(), ElementsAre("4512.F SAMPLE"));
    expectStatus("F");
}

TEST_F(AnotherDealsFileTest, TheRecapPrintAsksOnceAndAgainOnlyForADealStoredSince) {
    otherDeskStores("4512.W", "JONES");
    expectReplaceQuestion("BUYER: JONES", Answer::Yes);
    printRecap();
    EXPECT_EQ(office.printouts().size(), 1u);
    EXPECT_THAT(buyers(), ElementsAre("4512.R SAMPLE"));

    // Another desk stores while the printer is chosen: its deal is asked about, and No prints nothing.
    otherDeskStores("4512.R", "JONES");
    expectReplaceQuestion("BUYER: JONES", Answer::Yes);
    printRecap([this] {
        otherDeskStores("4512.W", "BROWN");
        expectReplaceQuestion("BUYER: BROWN", Answer::No);
    });
    EXPECT_EQ(office.printouts().size(), 1u);
    EXPECT_THAT(buyers(), ElementsAre("4512.W BROWN"));
}

TEST_F(AnotherDealsFileTest, AnExportWaitsForTheLogsReadersAndWritersAndChangesNoFileWhenTheyStay) {
    log().insert(Row(orvlog::logTable()).set("LNKey", "OTHER1").set("StkNbr", "1"));
    const std::string fileBefore = readFile("..\\DEALS\\4512.W");
    const struct {
        const char* name;
        void (*holdsTheLog)();
    } others[] = {
        // A report that reads the log on another machine.
        {"a reader", [] { log().forEachRow({}, [](const Row&) { OtherProcess::halt(); }); }},
        // A program amid its write, which keeps out even the look for the stock number.
        {"a writer", [] { log().batchAlone(OtherProcess::halt); }},
    };
    const auto usual = setLockTimeout(100ms);
    for (const auto& [name, holdsTheLog] : others) {
        SCOPED_TRACE(name);
        {
            OtherProcess other(holdsTheLog);
            ASSERT_TRUE(OtherProcess::hasHalted());
            fill(dealBox(retail_box::CashPrice), "21000");
            expectMessage(AllOf(HasSubstr("locked by another user"), EndsWith("\r\rDeal not exported!")),
                          "MISC - ORV EXPORT CMD");
            exportCommand();
        }
        deleteFile("HALTED");
        EXPECT_EQ(log().count(), 1);
        EXPECT_THAT(listFiles(dealFolder, "4512.*"), ElementsAre("4512.W"));
        EXPECT_EQ(readFile("..\\DEALS\\4512.W"), fileBefore);
        EXPECT_EQ(deal.DealStat, "W");
    }
    setLockTimeout(usual);

    // Once they are done, the same key exports the deal.
    exportCommand();
    EXPECT_EQ(log().count(), 2);
    expectStatus("F");
    expectFileHolds("F", "405.98");
}

const Meanwhile meanwhileCases[] = {
    {"another deal stored", [] { AnotherDealsFileTest::otherDeskStores("4512.W", "BROWN"); },
     "..\\DEALS\\4512.W\rBUYER: BROWN, WORKING", "4512.W BROWN"},
    {"the same deal changed and stored", [] { AnotherDealsFileTest::otherDeskStores("4512.W", "JONES", "ANN"); },
     "..\\DEALS\\4512.W\rBUYER: ANN JONES, WORKING", "4512.W JONES"},
    {"finalized", [] { AnotherDealsFileTest::otherDeskExports(); },
     "..\\DEALS\\4512.F\rBUYER: JONES, FINALIZED\r\rTHE F&I LOG HAS A DEAL UNDER THIS STOCK #.", "4512.F JONES", true},
    {"deleted", [] { AnotherDealsFileTest::otherDeskDeletes(); }, "", ""},
};

/// One of this desk's commands that ask before another deal's file goes. `run` announces the first question, with
/// what another desk does while it waits, and what follows, and starts the command.
struct StoringCommand {
    const char* name;
    void (*run)(AnotherDealsFileTest& test, const Meanwhile& meanwhile);
    const char* statusOnceStored;
};

const StoringCommand storingCommands[] = {
    {"forms",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.expectFirstQuestion(meanwhile);
         test.formsCommand(test.expectAskedAgain(meanwhile));
     },
     "W"},
    {"F6",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.expectQuestionAfter(overwriteQuestion, meanwhile.otherDesk, Answer::Yes);
         test.expectAskedAgain(meanwhile);
         test.whenShown("StorRecl", [] { AnotherDealsFileTest::press("Enter"); });
         AnotherDealsFileTest::menu("mnuSave");
     },
     "W"},
    {"Ctrl+F1",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.expectFirstQuestion(meanwhile);
         // No list editor is installed here, so the desk stays once the deal is stored.
         if (test.expectAskedAgain(meanwhile)) test.expectMessage(HasSubstr("Dornel"), "SPECIAL KEYS");
         AnotherDealsFileTest::press("Ctrl+F1");
     },
     "W"},
    {"recap print",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.whenShown("frmRecap", [&test, &meanwhile] {
             test.expectFirstQuestion(meanwhile);
             if (test.expectAskedAgain(meanwhile)) {
                 test.whenShown("frmPrinter", [] { AnotherDealsFileTest::press("Enter"); });
                 test.expectQuestion("INSERT BLANK SHEET IN PRINTER", Answer::Ok);
             }
             AnotherDealsFileTest::press("Alt+P");
             if (AnotherDealsFileTest::front() == "frmRecap") AnotherDealsFileTest::press("Alt+E");
         });
         AnotherDealsFileTest::press("Alt+=");
     },
     "R"},
    {"posting",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.expectQuestion("POST DEAL", Answer::Ok, "KESTA");
         test.expectFirstQuestion(meanwhile);
         test.expectAskedAgain(meanwhile);
         worksheet().menus.mnuPostDeal.onClick.raise();
         AnotherDealsFileTest::settle();
     },
     "F"},
    {"Ctrl+E",
     [](AnotherDealsFileTest& test, const Meanwhile& meanwhile) {
         test.expectFirstQuestion(meanwhile);
         test.expectAskedAgain(meanwhile);
         test.exportCommand();
     },
     "F"},
};

TEST_F(AnotherDealsFileTest, AQuestionLetsGoOnlyOfTheFilesAsItShowedThem) {
    for (const StoringCommand& command : storingCommands) {
        for (const Meanwhile& meanwhile : meanwhileCases) {
            SCOPED_TRACE(std::string(command.name) + ", " + meanwhile.name);
            otherDeskStores("4512.W", "JONES");
            const std::size_t printouts = office.printouts().size();
            command.run(*this, meanwhile);

            const bool stopped = *meanwhile.askedAgain != '\0';
            const std::string stored = "4512." + std::string(command.statusOnceStored) + " SAMPLE";
            EXPECT_THAT(buyers(), ElementsAre(stopped ? meanwhile.standsAfterNo : stored));
            const bool loggedHere = !stopped && std::string(command.name) == "Ctrl+E";
            EXPECT_EQ(log().count(), meanwhile.logs || loggedHere ? 1 : 0);
            EXPECT_EQ(office.printouts().size(), printouts + (!stopped && command.statusOnceStored[0] == 'R'));
            EXPECT_EQ(ExistFile(postingFile), !stopped && std::string(command.name) == "posting");

            // Back to SAMPLE, stored by this desk as working.
            log().removeAll();
            otherDeskDeletes();
            if (ExistFile(postingFile)) deleteFile(postingFile);
            deal.DealStat = deal.LseDealStat = "W";
            formsCommand();
        }
    }
}

TEST_F(AnotherDealsFileTest, YesToTheQuestionAskedAgainLetsGoOfWhatItShowed) {
    otherDeskStores("4512.W", "JONES");
    expectFirstQuestion(meanwhileCases[0]);
    expectReplaceQuestion("..\\DEALS\\4512.W\rBUYER: BROWN, WORKING", Answer::Yes);
    formsCommand();
    EXPECT_THAT(buyers(), ElementsAre("4512.W SAMPLE"));
    EXPECT_THAT(indexedDeals(), ElementsAre("4512 SAMPLE"));
    EXPECT_EQ(worksheet().ownFile(), keepFile("..\\DEALS\\4512.W"));
}

// Between the export's question and its hold on the log, another desk may still store: no question may wait while
// the log is held, so the export stops there.
TEST_F(AnotherDealsFileTest, AnExportThatFindsAnotherDealOnceItHoldsTheLogChangesNothing) {
    StoreClaim claim = worksheet().claim();
    otherDeskStores("4512.W", "BROWN");
    StoredDeal open = dealOnWorksheet();
    Messages messages;
    const auto failure = failureOf([&] { (void)exportDeal(open, storedAtOnce(open.deal), {}, claim, messages); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description(), "Another deal was stored as ..\\DEALS\\4512.W meanwhile\r\rDeal not exported!");
    EXPECT_EQ(log().count(), 0);
    EXPECT_THAT(buyers(), ElementsAre("4512.W BROWN"));
    EXPECT_EQ(claim.ownFile(), worksheet().ownFile());
}

TEST_F(AnotherDealsFileTest, ADeleteRemovesTheFileOnlyAsItsQuestionShowedIt) {
    const std::string question = "ARE YOU SURE YOU WANT TO DELETE THIS DEAL\r\r..\\DEALS\\4512.W";
    const std::string refusal =
        "ANOTHER DEAL WAS STORED UNDER STOCK # 4512\rWHILE THE QUESTION WAS OPEN, SO NOTHING\rWAS DELETED:\r\r"
        "..\\DEALS\\4512.W";
    const struct {
        const char* name;
        void (*otherDesk)();
        const char* message;  ///< Empty: the file as shown is deleted.
        std::vector<std::string> files, rows;
    } cases[] = {
        {"nobody else", [] {}, "", {}, {}},
        {"another deal stored",
         [] { otherDeskStores("4512.W", "BROWN"); },
         refusal.c_str(),
         {"4512.W BROWN"},
         {"4512 BROWN"}},
        {"the same deal changed and stored",
         [] { otherDeskStores("4512.W", "JONES", "ANN"); },
         refusal.c_str(),
         {"4512.W JONES"},
         {"4512 JONES"}},
        {"finalized",
         [] { otherDeskExports(); },
         "File not found: ..\\DEALS\\4512.W",
         {"4512.F JONES"},
         {"4512 JONES"}},
    };
    for (const auto& [name, otherDesk, message, files, rows] : cases) {
        SCOPED_TRACE(name);
        otherDeskStores("4512.W", "JONES");
        whenShown("StorRecl", [&] {
            control<TextBox>("txtStkNbr").setFocus();
            type("4512");
            expectQuestionAfter(question, otherDesk, Answer::Yes);
            if (*message != '\0') expectMessage(message, "S/R - DELETE CMD");
            press("Enter");
            closeWindow();
        });
        menu("mnuDelete");
        EXPECT_THAT(buyers(), testing::ContainerEq(files));
        EXPECT_THAT(indexedDeals(), testing::ContainerEq(rows));
        if (message == refusal) {
            EXPECT_EQ(boxes().back().message.icon, Icon::Exclamation);
        }
        log().removeAll();
        otherDeskDeletes();
    }
}

}  // namespace
}  // namespace office::kesta
