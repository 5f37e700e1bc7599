#include "common/startup_password.h"
#include "orvlog/records/maintenance.h"
#include "orvlog/records/older_files.h"
#include "platform/files/file_system.h"
#include "tests/orvlog/records/windows/log_window_test.h"

namespace office::orvlog {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LogCommands : public LogWindowTest {
protected:
    LogCommands() { makeFolder("\\KS"); }

    void expectImport(Answer answer) { expectQuestion("ARE YOU SURE YOU WANT TO IMPORT!", answer); }
    void expectCutOff(const std::string& typed) { expectInput(EndsWith("DELETE ALL RECORDS OLDER THAN"), typed); }
};

TEST_F(LogCommands, ADealBeingAddedOutlastsAnImportThatDoesNotHappenAndIsStoredBeforeOneThatDoes) {
    startWithThreeDeals();
    typeNewDeal("TYPED", "T1");
    expectMessage("NO IMPORT FILE FOUND");
    press("Ctrl+I");
    replaceFile(postFile, postedDeal("AARON", "P1"));
    expectImport(Answer::No);
    press("Ctrl+I");
    EXPECT_TRUE(adding());

    expectImport(Answer::Yes);
    press("Ctrl+I");
    EXPECT_THAT(stockNumbers(), ElementsAre("P1", "C3", "A1", "B2", "T1"));
    EXPECT_EQ(text(lastName), "AARON");
    EXPECT_FALSE(adding());
    EXPECT_FALSE(control("fraPrgBox").visible());
}

TEST_F(LogCommands, AnImportIntoANewLogShowsWhatItAddedAndNamesWhatItCouldNot) {
    Main();
    replaceFile(postFile, postedDeal("SMITH", "P1") + postedDeal("JONES", "P1"));
    expectImport(Answer::Yes);
    expectMessage(HasSubstr("stock # P1"), "IMPORT Orv");
    menu("mnuImportOrv");

    EXPECT_FALSE(adding());
    EXPECT_EQ(text(lastName), "SMITH");
    EXPECT_FALSE(control("fraPrgBox").visible());
}

TEST_F(LogCommands, ThePurgeNeedsADateAndLeavesAddModeFirst) {
    startWithThreeDeals();
    expectCutOff("");
    menu("mnuRebuild");
    expectCutOff("soon");
    expectMessage(HasSubstr("INVALID DATE"));
    menu("mnuRebuild");
    EXPECT_FALSE(folderExists(backupFolder));

    typeNewDeal("TYPED", "T1");
    expectCutOff("1/1/00");
    menu("mnuRebuild");
    EXPECT_THAT(stockNumbers(), ElementsAre("A1", "B2", "T1"));
    EXPECT_EQ(text(lastName), "JONES");
    EXPECT_FALSE(adding());
}

TEST_F(LogCommands, ARebuildThatIsGivenUpOpensTheLogAgain) {
    startWithThreeDeals();
    fill(year, "5");
    const Database dealDesk = openLog();
    expectCutOff("1/1/2030");
    expectQuestion(HasSubstr("ORVLOG.MDB"), Answer::Retry);
    expectQuestion(HasSubstr("ORVLOG.MDB"), Answer::Cancel);
    menu("mnuRebuild");

    EXPECT_THAT(stockNumbers(), ElementsAre("C3", "A1", "B2"));
    EXPECT_EQ(text(year), "2005");
}

TEST_F(LogCommands, ARebuildThatMustNotReplaceTheBackupSaysSoOnceWithItsOneButton) {
    startWithThreeDeals();
    expectCutOff("1/1/1980");
    menu("mnuRebuild");
    openLog().removeAll();
    expectCutOff("1/1/1980");
    expectMessage(StartsWith("THE LOG HOLDS NO DEALS, SO NOTHING WAS CHANGED"), "PURGE & REBUILDING FILE");
    menu("mnuRebuild");

    EXPECT_EQ(boxes().back().buttons, Buttons::Ok);
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("C3", "A1", "B2"));
    EXPECT_TRUE(adding());

    endProgram();
    settle();
    std::string damaged = readFile(DbPath);
    damaged.replace(0, 6, "xxxxxx");
    replaceFile(DbPath, damaged);
    expectMessage(StartsWith("Unrecognized database format"), "ORV - FORM LOAD");
    Main();
    expectCutOff("1/1/1980");
    expectMessage(HasSubstr("THE LOG CANNOT BE READ, SO NOTHING WAS CHANGED"), "PURGE & REBUILDING FILE");
    menu("mnuRebuild");
    EXPECT_EQ(boxes().back().buttons, Buttons::Ok);
    EXPECT_THAT(stockNumbers(backupFile), ElementsAre("C3", "A1", "B2"));
}

TEST_F(LogCommands, AStartMakesANewLogOnlyWhereNoCopyMayHoldItsDeals) {
    MakeDBFile(DbPath);
    const std::string emptyLog = readFile(DbPath);
    logSale("JONES", "A1");
    logSale("SMITH", "B2");
    const std::string log = readFile(DbPath);
    std::string damaged = log;
    damaged.replace(0, 6, "xxxxxx");
    const Table recipes("Recipes", {{"Name", FieldType::Text, 20}}, {{"Name", IndexKind::Primary}});
    createDatabase("RECIPES.MDB", recipes);
    Database("RECIPES.MDB", recipes).insert(Row(recipes).set("Name", "SOUP"));
    const std::string foreign = readFile("RECIPES.MDB");
    makeFolder(backupFolder);
    const std::string missing = "THE LOG .\\ORVLOG.MDB IS MISSING, SO NO NEW LOG\rWAS MADE BESIDE ";
    const std::string howToGoOn =
        "IN THE\rLOG'S PLACE. TO START AN EMPTY LOG, MOVE IT\rTO ANOTHER FOLDER. THEN START Orvlog AGAIN.";
    const struct {
        const char* state;
        std::string backup, uncompacted;
        std::optional<std::string> said;
    } cases[] = {
        {"a new office", "", "", std::nullopt},
        {"a backup without deals", emptyLog, "", std::nullopt},
        {"another program's database", foreign, "", std::nullopt},
        {"a backup with deals", log, "",
         missing +
             "A COPY THAT MAY HOLD ITS DEALS:\r.\\Backup\\ORVLOG.mdb HOLDS 2 DEALS.\rTO USE THE DEALS, PUT "
             "THAT FILE " +
             howToGoOn},
        {"a damaged backup", damaged, "",
         missing +
             "A COPY THAT MAY HOLD ITS DEALS:\r.\\Backup\\ORVLOG.mdb CANNOT BE READ:\rHAVE IT REPAIRED.\rTO "
             "USE THE DEALS, PUT THAT FILE " +
             howToGoOn},
        {"the rebuild's copy with deals", emptyLog, log,
         missing + "A COPY THAT MAY HOLD ITS DEALS:\r.\\ORV_OLD.mdb HOLDS 2 DEALS.\rTO USE THE DEALS, PUT THAT FILE " +
             howToGoOn},
        {"both with deals", log, log,
         missing + "THE COPIES THAT MAY HOLD ITS DEALS:\r.\\Backup\\ORVLOG.mdb HOLDS 2 DEALS.\r.\\ORV_OLD.mdb "
                   "HOLDS 2 DEALS.\rTO USE THE DEALS, PUT ONE OF THESE FILES IN THE\rLOG'S PLACE. TO START AN EMPTY "
                   "LOG, MOVE THEM\rTO ANOTHER FOLDER. THEN START Orvlog AGAIN."},
    };
    for (const auto& [state, backup, uncompacted, said] : cases) {
        SCOPED_TRACE(state);
        if (ExistFile(DbPath)) SoleAccess(DbPath).remove();
        for (const auto& [path, content] : {std::pair{backupFile, backup}, {uncompactedFile, uncompacted}}) {
            if (ExistFile(path)) deleteFile(path);
            if (!content.empty()) replaceFile(path, content);
        }
        if (said) expectMessage(*said, "MAIN");
        Main();
        settle();
        EXPECT_EQ(ExistFile(DbPath), !said);
        EXPECT_EQ(adding(), !said);
        EXPECT_EQ(front(), "frmOrv");
        EXPECT_TRUE((ExistFile(backupFile) ? readFile(backupFile) : "") == backup);
        endProgram();
        settle();
    }
}

TEST_F(LogCommands, TheSettingsWindowHoldsTheRecordWindowAndRenamesIt) {
    startWithThreeDeals();
    press("Ctrl+Shift+S");
    EXPECT_EQ(front(), "OrvSetUp");
    EXPECT_THAT(layoutFaults(), IsEmpty());
    EXPECT_FALSE(control("frmOrv").enabled());
    click("chkPW");
    click("cmdOK");
    EXPECT_EQ(readFile("ORV.CFG"), "\"YOUR DEALERSHIP\",\"\",\"True\"\r\n");
    EXPECT_EQ(text("frmOrv"), "Orvlog  VER8.10 YOUR DEALERSHIP ");

    press("Ctrl+Shift+S");
    EXPECT_TRUE(checked("chkPW"));
    fill("Text1", "NEVER KEPT");
    press("Esc");
    EXPECT_TRUE(control("frmOrv").enabled());
    EXPECT_THAT(readFile("ORV.CFG"), HasSubstr("YOUR DEALERSHIP"));
}

TEST_F(LogCommands, NothingStartsWithoutThePasswordThatTheSettingsAskFor) {
    const std::string batchFile = "C:\\TARNWICK4USB\\ORVUSB.BAT";
    makeFolder("C:\\TARNWICK4USB");
    ScratchOffice::addRecordingProgram(batchFile);
    replaceFile("ORV.CFG", "\"SAMPLE MOTORS\",\"\",\"True\"\r\n");
    StartupPassword().set("SESAME");

    whenShown("frmPW", [] { click("Command2"); });
    Main();
    EXPECT_EQ(front(), "");

    whenShown("frmPW", [] {
        type("sesame");
        press("Enter");
    });
    Main();
    EXPECT_EQ(text("frmOrv"), "Orvlog  VER8.10 for SAMPLE MOTORS ");
    EXPECT_THAT(ScratchOffice::recordedArguments(batchFile), IsEmpty());
}

TEST_F(LogCommands, ThePrintoutShowsTheBoxesAsTypedAndStoresNothing) {
    startWithThreeDeals();
    typeNewDeal("TYPED", "T1");
    click(unitProfit);
    type("12.5");
    for (const Answer paper : {Answer::Cancel, Answer::Ok}) {
        whenShown("frmPrinter", [] { press("Enter"); });
        expectQuestion("INSERT BLANK SHEET OF PAPER IN PRINTER", paper);
        menu("mnuPrintRec");
    }

    EXPECT_THAT(ScratchOffice::printouts(),
                ElementsAre(AllOf(testing::StartsWith(" Orvlog  VER8.10 for YOUR DEALERSHIP \r\n"),
                                  HasSubstr("BUYER TYPED"), EndsWith("Total Profit      12.50\r\n"))));
    EXPECT_TRUE(adding());
    EXPECT_EQ(openLog().count(), 3U);
}

TEST_F(LogCommands, ANewOfficeHasTheHelpTopicAndTheDesksDealer) {
    office.addStartingData();
    startWithThreeDeals();
    EXPECT_EQ(text("frmOrv"), "Orvlog  VER8.10 for SAMPLE MOTORS ");
    whenShown("frmHelp", [] {
        EXPECT_THAT(text("RichTextBox1"), HasSubstr("Ctrl+Shift+S"));
        click("cmdExit");
    });
    menu("mnuRecHlp");
}

TEST_F(LogCommands, ALogThatCannotBeReadOrIsAnotherProgramsIsReportedAndKept) {
    const Table foreign("Orv", {{"Name"}, {"Notes"}}, {{"Name", IndexKind::Primary}});
    const std::function<void()> files[] = {
        [] { replaceFile(DbPath, std::string(5000, 'x')); },
        [&] { createDatabase(DbPath, foreign); },
        [&] {
            createDatabase(DbPath, foreign);
            Database(DbPath, foreign).insert(Row(foreign).set("Name", "A RECIPE"));
        },
    };
    for (const auto& makeFile : files) {
        makeFile();
        const std::string before = readFile(DbPath);
        expectMessage("Unrecognized database format: .\\ORVLOG.MDB", "ORV - FORM LOAD");
        Main();
        press("Tab PgUp");
        menu("mnuExit");
        EXPECT_TRUE(readFile(DbPath) == before);
        SoleAccess(DbPath).remove();
    }
}

TEST_F(LogCommands, ALogThatCannotBeOpenedTakesNoDealAndLeavesExitHelpAndSetup) {
    replaceFile(DbPath, std::string(5000, 'x'));
    expectMessage("Unrecognized database format: .\\ORVLOG.MDB", "ORV - FORM LOAD");
    Main();
    settle();
    for (const char* box : {lastName, unitProfit}) {
        click(box);
        const std::string entered = text(box);
        type("SMITH 1");
        EXPECT_EQ(text(box), entered) << box;
    }
    EXPECT_EQ(text(lastName), "");
    for (const char* command : {"chkDelivered", "cmdAdd", "cmdDelete", "cmdFind", "cmdSave", "mnuImportOrv",
                                "mnuAddRec", "mnuFindRecord", "mnuDelRecord", "mnuPrintRec"})
        EXPECT_FALSE(control(command).enabled()) << command;
    press("Alt+A Alt+D Alt+S PgUp");
    EXPECT_FALSE(adding());

    click(lastName);
    press("Ctrl+Shift+S");
    EXPECT_EQ(front(), "OrvSetUp");
    press("Esc");
    whenShown("frmHelp", [] { click("cmdExit"); });
    menu("mnuAbout");
    menu("mnuExit");
    EXPECT_EQ(front(), "");
    EXPECT_EQ(readFile(DbPath), std::string(5000, 'x'));
}

}  // namespace
}  // namespace office::orvlog
