#include <thread>

#include "tests/support/other_process.h"
#include "tests/veq/exchange/exchange_test.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/exchange/book_values.h"
#include "veq/exchange/command_lock.h"
#include "veq/exchange/photos.h"
#include "veq/records/settings.h"

namespace office::veq {
namespace {

using testing::HasSubstr;

const std::string stockNumberBox = "txtVeq[0]";
const std::string makeBox = "txtVeq[2]";

class ExchangeCommands : public InventoryWindowTest {
protected:
    static bool adding() { return text("dtaVeqData") == "Add Mode"; }

    static void expectBrowsingFrom(const std::string& stockNumber) {
        EXPECT_FALSE(adding());
        EXPECT_EQ(text(stockNumberBox), stockNumber);
        EXPECT_FALSE(control("fraPrgBox").visible());
        EXPECT_TRUE(control("lblPercent").visible());
    }

    void import(Answer answer) {
        expectQuestion("ARE YOU SURE YOU WANT TO IMPORT!", answer);
        press("Ctrl+I");
    }
};

TEST_F(ExchangeCommands, AnExportHoldsWhatWasJustTypedAndEndsOnTheFirstVehicle) {
    for (const char* stockNumber : {"A1", "B2"}) stock(stockNumber);
    start();
    press("PgUp");
    click(makeBox);
    type("Examplar");
    press("Ctrl+T");
    EXPECT_THAT(readFile("VEQ.TXT"), HasSubstr(R"("B2","","Examplar")"));
    expectBrowsingFrom("A1");
}

TEST_F(ExchangeCommands, AnEmptyInventoryExportsAnEmptyFileAndDropsTheNewRecord) {
    start();
    fill(stockNumberBox, "UNSAVED");
    press("Ctrl+T");
    EXPECT_EQ(readFile("VEQ.TXT"), "");
    expectBrowsingFrom("");
    EXPECT_EQ(openInventory().count(), 0u);
}

TEST_F(ExchangeCommands, FailedExportsAreReportedAndKeepTheOldFiles) {
    saveSettings({.OptKSExpt = true});
    stock("A1", {{"Year", "2019"}});
    start();
    press("Ctrl+T Ctrl+E");

    const FullDisk full;
    expectMessage(HasSubstr("VEQ.TXT"));
    press("Ctrl+T");
    expectQuestion(HasSubstr("VEQ_DB.DBF"), Answer::Retry);
    expectQuestion(HasSubstr("VEQ_DB.DBF"), Answer::Cancel);
    press("Ctrl+E");

    expectBrowsingFrom("A1");
    EXPECT_THAT(readFile("VEQ.TXT"), HasSubstr("A1"));
    EXPECT_EQ(fileSize("C:\\KS\\VEQ_DB.DBF"), 965);
}

TEST_F(ExchangeCommands, AnotherUsersExportOrWebBuildIsWaitedForAndElseNamedWithNothingWritten) {
    Settings settings = defaultSettings();
    settings.OptKSExpt = true;
    saveSettings(settings);
    stock("A1", {{"Year", "2019"}});
    replaceFile(photoPath("a1.jpg"), "photo");
    start();
    const std::string dataFile = "C:\\KS\\VEQ_DB.DBF";
    const auto files = [&] {
        std::string bytes;
        for (const std::string& path : {dataFile, std::string("C:\\KS\\VEQ_STK.NDX"), photoPath("veq.html"),
                                        photoPath("veq.txt"), photoPath("b2.htm")})
            bytes += readFileIfAny(path).value_or("none") + "|";
        return bytes;
    };
    const auto exportToKS = [] { press("Ctrl+E"); };
    const auto buildPages = [this] {
        whenShown("frmWEB", [] { press("Alt+F"); });
        press("Ctrl+P");
    };
    exportToKS();
    buildPages();
    // Another user adds a vehicle, which a run that wrote would take in.
    stock("B2", {{"Year", "2020"}});
    replaceFile(photoPath("b2.jpg"), "photo");

    const struct {
        const char* command;
        std::string firstFile;
        std::function<void()> run;
        std::function<void()> expectRefusal;
    } cases[] = {
        {"export", dataFile, exportToKS,
         [this] {
             expectQuestion(
                 "ANOTHER USER IS EXPORTING TO KS, SO NOTHING WAS WRITTEN.\rTRY AGAIN ONCE THAT EXPORT HAS "
                 "ENDED.",
                 Answer::Cancel);
         }},
        {"web build", photoPath("veq.html"), buildPages,
         [this] {
             expectMessage(
                 "ANOTHER USER IS BUILDING THE WEB PAGES,\rSO NOTHING WAS WRITTEN.\rTRY AGAIN ONCE THAT "
                 "USER IS DONE.",
                 "WEB - BuildWebList");
         }},
    };
    using namespace std::chrono_literals;
    const auto usualWait = setLockTimeout(100ms);
    for (const auto& [command, firstFile, run, expectRefusal] : cases) {
        SCOPED_TRACE(command);
        const std::string before = files();
        {
            const CommandLock otherUser(firstFile, "");
            expectRefusal();
            run();
        }
        EXPECT_EQ(files(), before);
    }

    // A run that ends within the wait is waited for, and what the other user stored before its end is taken in.
    setLockTimeout(5s);
    const struct {
        std::string firstFile;
        std::function<void()> run;
        const char* storedMeanwhile;
    } waits[] = {{dataFile, exportToKS, "C3"}, {photoPath("veq.html"), buildPages, "D4"}};
    for (const auto& [firstFile, run, storedMeanwhile] : waits) {
        SCOPED_TRACE(storedMeanwhile);
        if (ExistFile("RUNNING")) deleteFile("RUNNING");
        replaceFile(photoPath(lower(storedMeanwhile) + ".jpg"), "photo");
        OtherProcess otherUser([&] {
            const CommandLock running(firstFile, "");
            replaceFile("RUNNING", "");
            std::this_thread::sleep_for(300ms);
            stock(storedMeanwhile, {{"Year", "2021"}});
        });
        ASSERT_TRUE(eventually([] { return ExistFile("RUNNING"); }));
        run();
        EXPECT_TRUE(otherUser.succeeded());
    }
    EXPECT_EQ(fileSize(dataFile), 3 * 965);
    EXPECT_THAT(readFile(photoPath("veq.txt")), testing::AllOf(HasSubstr("b2"), HasSubstr("c3"), HasSubstr("d4")));
    setLockTimeout(usualWait);
}

TEST_F(ExchangeCommands, AnExportWithoutTheInventoryNamesItsFileAndTakesItInOnceMended) {
    replaceFile(DbPath, std::string(5000, 'x'));
    expectMessage("Unrecognized database format: .\\VEQDATA.mdb", "FORM LOAD");
    start();
    expectMessage("Unrecognized database format: .\\VEQDATA.mdb", "EXPORT VEQ MNU");
    press("Ctrl+T");
    EXPECT_FALSE(ExistFile("VEQ.TXT"));

    deleteFile(DbPath);
    CreateVeqDb(DbPath);
    stock("A1");
    press("Ctrl+T");
    EXPECT_THAT(readFile("VEQ.TXT"), HasSubstr(R"("A1")"));
    expectBrowsingFrom("A1");
}

TEST_F(ExchangeCommands, TheImportLeavesAddModeOnlyWhenThereIsAFile) {
    stock("B2");
    start();
    press("Alt+A");
    fill(makeBox, "Typed");
    expectMessage("NO IMPORT FILE FOUND");
    press("Ctrl+I");
    EXPECT_TRUE(adding());
    EXPECT_EQ(text(makeBox), "Typed");

    replaceFile("VEQ.PST", "U,A1" + std::string(139, ',') + "\r\n");
    import(Answer::No);
    expectBrowsingFrom("B2");
    import(Answer::Yes);
    expectBrowsingFrom("A1");
}

TEST_F(ExchangeCommands, TheBookValueImportAsksAtABadLineAndShowsWhatWasSaved) {
    makeRoomForKarPower();
    stock("B2");
    start();
    expectMessage("NO IMPORT FILE FOUND at path ..\\..\\BLUEBOOK\\KARPOWER.ASC");
    press("Ctrl+B");

    replaceFile(karPowerFile, "Heading\r\nA1" + std::string(22, ',') + "\r\nShort\r\n");
    expectQuestion(HasSubstr("line 3"), Answer::Cancel);
    press("Ctrl+B");
    expectBrowsingFrom("A1");
}

}  // namespace
}  // namespace office::veq
