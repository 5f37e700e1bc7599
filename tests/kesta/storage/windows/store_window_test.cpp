#include <filesystem>

#include "tests/kesta/storage/windows/storage_test.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using StoreWindowTest = StorageTest;

constexpr char overwriteQuestion[] = "OVER-WRITE EXISTING DEAL";

TEST_F(StoreWindowTest, EachModeOffersItsOwnCommands) {
    start();
    const struct {
        const char *command, *title;
        std::vector<std::string> offered;
    } modes[] = {
        {"mnuSave", "STORE DEAL", {"cmdStore"}},
        {"mnuRecall", "RECALL DEAL", {"StkList", "cmdRecall", "txtLName", "cmdFind", "cmdRebuild"}},
        {"mnuDelete", "DELETE DEAL", {"StkList", "cmdDelete", "chkDelByDT"}},
    };
    for (const auto& mode : modes) {
        inStoreWindow(mode.command, [&] {
            std::vector<std::string> offered;
            for (const char* name :
                 {"StkList", "cmdStore", "cmdRecall", "cmdDelete", "txtLName", "cmdFind", "chkDelByDT", "cmdRebuild"}) {
                if (control(name).usable()) offered.emplace_back(name);
            }
            EXPECT_EQ(offered, mode.offered);
            EXPECT_EQ(frontWindow()->text(), mode.title);
            EXPECT_EQ(focused(), "txtStkNbr");
            click("cmdCancel");
        });
    }
}

TEST_F(StoreWindowTest, FitsEveryShapeOfScreen) {
    plant("4512.W");
    start();
    for (const Twips width : {12000, 16000, 21000}) {
        SCOPED_TRACE(width);
        setScreen({width, 9000});
        inStoreWindow("mnuRecall", [&] {
            control("fraLName").setVisible(true);
            control("fraDelByDt").setVisible(true);
            EXPECT_THAT(layoutFaults(), IsEmpty());
            // "By Date" stands in the row of the commands below its frame, not alone in the space that the hidden
            // panels leave.
            const Rect byDate = control("chkDelByDT").rect();
            const Rect cancel = control("cmdCancel").rect();
            EXPECT_LT(std::abs(byDate.top + byDate.height / 2 - (cancel.top + cancel.height / 2)), byDate.height / 4);
            EXPECT_LT(byDate.top - control("fraDelByDt").rect().bottom(), cancel.height);
            whenShown("frmPath", [] {
                EXPECT_THAT(layoutFaults(), IsEmpty());
                closeWindow();
            });
            click("cmdPath");
            closeWindow();
        });
    }
}

TEST_F(StoreWindowTest, ADealWithoutStockNumberOrBuyerIsStoredAsTemp) {
    start();
    expectMessage(StartsWith("Can't update Pending File without"));
    inStoreWindow("mnuSave", [] { press("Enter"); });
    EXPECT_THAT(dealFiles(), ElementsAre("TEMP.W"));
    EXPECT_EQ(text("lblStkNbr"), "TEMP");
    EXPECT_EQ(text("txtSale[0]"), "TEMP");
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\TEMP.W");
}

TEST_F(StoreWindowTest, TheStatusListNamesTheFileAndOpensAtTheDealsStatus) {
    plant("4512.R");
    start("..\\DEALS\\4512.R|");
    expectQuestion(overwriteQuestion, Answer::Yes);
    inStoreWindow("mnuSave", [] {
        press("Tab");
        type("W");
        press("Home");
        EXPECT_EQ(text("cboListFor"), "Recaped");
        press("Down");
        enterStockNumber("4512.W");
    });
    EXPECT_THAT(dealFiles(), ElementsAre("4512.F"));
    EXPECT_EQ(deal.Sale1.StkNbr, "4512");
    EXPECT_EQ(text("lblDealStat") + text("lblLseStat"), "FF");
}

TEST_F(StoreWindowTest, RefusingToOverwriteLeavesBothDealsAlone) {
    plant("4512.R", "OTHER");
    plant("TEMP.W", "OTHER");
    start();
    expectQuestion(overwriteQuestion, Answer::No);
    save("TEMP");
    EXPECT_TRUE(isBlank(deal.Sale1.StkNbr));

    save("7");
    expectQuestion(overwriteQuestion, Answer::No);
    inStoreWindow("mnuSave", [] {
        pick("cboListFor", "Finalized");
        enterStockNumber("4512");
    });
    EXPECT_EQ(deal.Sale1.StkNbr + deal.DealStat + deal.LseDealStat, "7WW");
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\7.W");
    EXPECT_THAT(indexedDeals(), ElementsAre("4512 OTHER", "7 SAMPLE", "TEMP OTHER"));
}

TEST_F(StoreWindowTest, AFailedStoreIsReportedOnceAndCanBeTriedAgain) {
    start();
    deal.By.LName = "SAMPLE";
    inStoreWindow("mnuSave", [&] {
        expectMessage(HasSubstr("45*"), "S/R - STORE CMD");
        enterStockNumber("45*");
        {
            const FullDisk disk;
            expectMessage(HasSubstr("4512.W"), "S/R - STORE CMD");
            enterStockNumber("4512");
        }
        EXPECT_EQ(text("lblStock"), "");
        enterStockNumber("4513");
    });
    EXPECT_THAT(dealFiles(), ElementsAre("4513.W"));
}

TEST_F(StoreWindowTest, TheFormsCommandStoresUnaskedAndStopsIfThatFails) {
    plant("4512.W", "BEFORE");
    start("..\\DEALS\\4512.W|");
    deal.By.LName = "AFTER";
    whenShown("frmMenu", closeWindow);
    press("Ctrl+F");
    EXPECT_THAT(indexedDeals(), ElementsAre("4512 AFTER"));

    const FullDisk disk;
    expectMessage(testing::_, "S/R - STORE CMD");
    press("Ctrl+F");
    EXPECT_EQ(front(), "frmKesta");
}

TEST_F(StoreWindowTest, RecallsOnlyTheFileThatIsNamed) {
    plant("123.F", "FINAL");
    plant("124.R", "RECAPPED");
    start();
    inStoreWindow("mnuRecall", [&] {
        press("Enter");
        expectMessage("STOCK #: ..\\DEALS\\123.W\r\r   NOT FOUND");
        enterStockNumber("123");
        expectMessage(HasSubstr("NOT FOUND"));
        enterStockNumber("*.F");
        enterStockNumber("123.f");
    });
    EXPECT_EQ(text("lblLastName") + " " + text("lblDealStat"), "FINAL F");

    inStoreWindow("mnuRecall", [] {
        pick("cboListFor", "Recaped");
        EXPECT_FALSE(enabled("cmdRebuild"));
        doubleClick("StkList", "124.R");
    });
    EXPECT_EQ(text("lblLastName"), "RECAPPED");
}

TEST_F(StoreWindowTest, FindsADealByItsBuyer) {
    plant("1.W", "MILLER");
    plant("2.W", "ABLE");
    plant("3.W", "O'HARA");
    start();
    inStoreWindow("mnuRecall", [&] {
        expectMessage("ERROR - NO LAST NAME ENTERED");
        click("cmdFind");
        const std::pair<const char*, const char*> searches[] = {
            {"able", "2"}, {"B", "3"}, {"ZZ", "1"}, {"o'hara", "3"}};
        for (const auto& [name, stockNumber] : searches) {
            fill("txtLName", name);
            click("cmdFind");
            EXPECT_EQ(text("lblLNStk"), stockNumber) << name;
        }
        EXPECT_FALSE(enabled("cmdRecall"));

        click("cmdNext");
        EXPECT_FALSE(enabled("cmdNext"));
        EXPECT_EQ(text("lblLastNm"), "O'HARA");
        click("cmdPrevious");
        EXPECT_TRUE(enabled("cmdNext"));
        EXPECT_EQ(focused(), "cmdOK");
        press("Enter");
    });
    EXPECT_EQ(text("lblLastName"), "ABLE");
}

TEST_F(StoreWindowTest, AFindThatLeadsNowhereLeavesRecallUsable) {
    plant("1.R");
    start();
    inStoreWindow("mnuRecall", [&] {
        fill("txtLName", "SAMPLE");
        click("cmdFind");
        expectMessage(HasSubstr("1.W\r\r   NOT FOUND"));
        click("cmdOK");

        replaceFile(pendingIndexPath(), "damaged");
        expectMessage(HasSubstr("PenFile.MDB"), "S/R - FIND CMD");
        click("cmdFind");
        enterStockNumber("1.R");
    });
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\1.R");
}

TEST_F(StoreWindowTest, WorksInTheFolderThatIsChosen) {
    makeFolder("..\\DEALS\\OLD");
    plant("9.W", "ARCHIVED", "..\\DEALS\\OLD\\");
    start();
    inStoreWindow("mnuRecall", [&] {
        const auto choose = [&](const char* button) {
            whenShown("frmPath", [button] {
                pick("Dir1", items("Dir1").back());
                click(button);
            });
            click("cmdPath");
        };
        choose("cmdCancel");
        EXPECT_EQ(text("lblPath"), "Default");
        choose("cmdApply");
        EXPECT_EQ(text("lblPath"), "C:\\DEALS\\OLD\\");
        EXPECT_THAT(items("StkList"), ElementsAre("9.W"));

        fill("txtLName", "ARCHIVED");
        expectMessage("NO FILE PRESENT");
        click("cmdFind");
        enterStockNumber("9");
    });
    EXPECT_EQ(text("lblStock"), "C:\\DEALS\\OLD\\9.W");
}

TEST_F(StoreWindowTest, TheChooserHandsOverADrivesRootAndAFolderThatIsGoneClosesTheWindow) {
    makeFolder("..\\DEALS\\GONE");
    start();
    inStoreWindow("mnuRecall", [&] {
        whenShown("frmPath", [] {
            pick("Drive1", items("Drive1").at(1));
            click("cmdApply");
        });
        click("cmdPath");
        EXPECT_EQ(text("lblPath"), "Z:\\");

        whenShown("frmPath", [] {
            pick("Dir1", items("Dir1").back());
            std::filesystem::remove(nativePath("..\\DEALS\\GONE"));
            click("cmdApply");
        });
        expectMessage(testing::EndsWith("\r\rC:\\DEALS\\GONE\\"));
        click("cmdPath");
    });
    EXPECT_EQ(front(), "frmKesta");
}

TEST_F(StoreWindowTest, DeletesOneDealAfterAsking) {
    plant("1.W");
    plant("2.W");
    start();
    inStoreWindow("mnuDelete", [&] {
        const std::string question = "ARE YOU SURE YOU WANT TO DELETE THIS DEAL\r\r..\\DEALS\\1.W";
        doubleClick("StkList", "1.W");
        expectQuestion(question, Answer::No);
        click("cmdDelete");
        EXPECT_EQ(text("txtStkNbr"), "");

        expectQuestion(question, Answer::Yes);
        enterStockNumber("1");
        EXPECT_THAT(items("StkList"), ElementsAre("2.W"));
        click("cmdCancel");
    });
    EXPECT_THAT(indexedDeals(), ElementsAre("2 SAMPLE"));
}

TEST_F(StoreWindowTest, DeletesByDateAfterAsking) {
    plant("1.F");
    plant("2.W");
    backdate("1.F", Date(2018, 6, 1));
    start();
    inStoreWindow("mnuDelete", [&] {
        click("chkDelByDT");
        EXPECT_FALSE(enabled("cmdDelete") || enabled("txtStkNbr") || enabled("cboListFor"));
        type("13/1/19");
        expectMessage("ERROR - INVALID DATE");
        press("Alt+D");

        type("1/1/19");
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            EXPECT_THAT(items("StkList"), ElementsAre("1.F", "2.W", "PenFile.MDB"));
            expectQuestion(HasSubstr("before\r01/01/2019 and will NOT BE RECOVERABLE."), answer);
            press("Alt+D");
        }
        EXPECT_THAT(items("StkList"), ElementsAre("2.W", "PenFile.MDB"));

        click("chkDelByDT");
        EXPECT_THAT(items("StkList"), ElementsAre("2.W"));
        EXPECT_EQ(focused(), "txtStkNbr");
        click("cmdCancel");
    });
}

TEST_F(StoreWindowTest, ARebuildLeavesTheOpenDealAloneAndFromRecallStartsAfresh) {
    plant("1.W", "ABLE");
    ScratchOffice::addRecordingProgram(".\\Kesta");
    start();
    enterLoan();
    const StoredDeal before = dealOnWorksheet();
    SoleAccess(pendingIndexPath()).remove();
    inStoreWindow("mnuDelete", [] {
        pick("cboListFor", "Working");
        click("cmdRebuild");
    });
    EXPECT_THAT(indexedDeals(), ElementsAre("1 ABLE"));
    EXPECT_EQ(dealOnWorksheet(), before);

    inStoreWindow("mnuRecall", [] {
        fill("txtLName", "ABLE");
        click("cmdFind");
        click("cmdRebuild");
    });
    EXPECT_THAT(ScratchOffice::recordedArguments(".\\Kesta"), IsEmpty());
    EXPECT_EQ(front(), "");
}

TEST_F(StoreWindowTest, AFailedRebuildKeepsTheDeskOpen) {
    start();
    inStoreWindow("mnuRecall", [&] {
        const FullDisk disk;
        expectMessage(testing::_, "S/R - BUILD FILE");
        click("cmdRebuild");
        click("cmdCancel");
    });
    EXPECT_EQ(front(), "frmKesta");
}

}  // namespace
}  // namespace office::kesta
