#include "tests/veq/exchange/exchange_test.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/exchange/book_values.h"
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
