#include <functional>

#include "platform/files/file_system.h"
#include "tests/orvlog/records/windows/log_window_test.h"
#include "tests/support/second_copy.h"

namespace office::orvlog {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LogRecordWindow : public LogWindowTest {
protected:
    void find(Answer byName, const std::string& typed) {
        expectQuestion("FIND BY LAST NAME\r(If Not Then By Stock #)", byName);
        expectInput(byName == Answer::Yes ? "ENTER LAST NAME" : "ENTER STOCK #", typed);
        click("cmdFind");
    }
    void deleteDeal() {
        expectQuestion("YOU ARE ABOUT TO DELETE THIS RECORD, IS THIS OK", Answer::Yes);
        click("cmdDelete");
    }
};

TEST_F(LogRecordWindow, AnEmptyLogStartsADealThatSaveStoresInItsProperForm) {
    Main();
    settle();
    EXPECT_EQ(text("frmOrv"), "Orvlog  VER8.10 for YOUR DEALERSHIP ");
    EXPECT_THAT(layoutFaults(), IsEmpty());
    EXPECT_TRUE(adding());
    EXPECT_FALSE(control("mnuReports").enabled());

    fill(lastName, "O'HARA");
    expectMessage("CAN'T SAVE RECORD WITHOUT A STOCK #,\rLast Name, and Date Sold");
    press("Alt+S");
    fill(stock, "A1");
    fill(year, "98");
    click("chkDelivered");
    click(unitProfit);
    type("1,2x50.5");
    press("Alt+S");

    const Row deal = loggedDeal("A1");
    EXPECT_EQ(deal.text("DateSold") + deal.text("LNKey") + deal.text("Year"), "03/15/2024O'HARAA11998");
    EXPECT_EQ(deal.text("UnitPrft"), "1250.50");
    EXPECT_TRUE(deal["Delivered"].isYes());
    EXPECT_EQ(text("lblTtlPrft"), "1250.50");
    EXPECT_EQ(text("dtaOrv"), "  RECORD");
    EXPECT_TRUE(control("mnuReports").enabled());
}

TEST_F(LogRecordWindow, ATakenKeyIsNamedByTheBoxesThatMakeItWhenSavedAndWhenLeft) {
    startWithThreeDeals();
    const std::string kept = ".\rNothing has been saved, and your changes are still on the screen. ";
    typeNewDeal("JONESA", "1");
    expectMessage("Another record already has the key \"JONESA1\" that the Last Name and the Stock # make" + kept +
                      "To store the new record, give it another Last Name or Stock # and save it again; to let it "
                      "go, cancel it.",
                  "ORV - SAVE CMD");
    press("Alt+S");
    fill(lastName, "X");
    press("Alt+S");
    EXPECT_FALSE(adding());

    const struct {
        const char* box;
        const char* typed;
        std::string said;
    } changes[] = {
        {lastName, "JONESA",
         "Another record already has the key \"JONESA1\" that the Last Name and the Stock # make" + kept +
             "To store them, give it another Last Name or Stock #, or put back the Last Name or Stock # that it "
             "had, and leave the record again."},
        {stock, "a1",
         "Another record already has the Stock # \"a1\"" + kept +
             "To store them, give it another Stock #, or put back the Stock # that it had, and leave the record "
             "again."},
    };
    for (const auto& [box, typed, said] : changes) {
        fill(box, typed);
        expectMessage(said, "SPECIAL KEYS");
        press("PgUp");
        EXPECT_EQ(text(box), typed);
    }
    fill(stock, "1");
    fill(lastName, "X");
    press("PgUp");
    EXPECT_EQ(loggedDeal("1").text("LNKey"), "X1");
}

TEST_F(LogRecordWindow, FitsEveryScreen) {
    startWithThreeDeals();
    for (const int pixels : screenPixelHeights) {
        endProgram();
        setScreen({16000, 9000}, pixels);
        Main();
        EXPECT_THAT(layoutFaults(), IsEmpty()) << pixels;
    }
}

TEST_F(LogRecordWindow, EnteringAnyBoxOfAnEmptyLogStartsADealDatedToday) {
    Main();
    press("F10");
    EXPECT_EQ(text(dateSold), "03/15/2024");

    expectQuestion(StartsWith("YOU ARE ABOUT TO LOSE"), Answer::Yes);
    click("cmdCancel");
    EXPECT_FALSE(adding());
    click(lastName);
    EXPECT_TRUE(adding());
    EXPECT_EQ(focused(), dateSold);
}

TEST_F(LogRecordWindow, ARefusedDealStaysAsTypedAndCancelDropsItWhole) {
    startWithThreeDeals();
    typeNewDeal("TWIN", "a1");
    click("chkDelivered");
    expectMessage(StartsWith("Another record already has the Stock # \"a1\".\rNothing has been saved"),
                  "ORV - SAVE CMD");
    click("cmdSave");
    press("PgUp");
    click("dtaOrv.last");
    expectQuestion(StartsWith("YOU ARE ABOUT TO LOSE THIS RECORD."), Answer::No);
    click("cmdCancel");
    EXPECT_TRUE(adding());
    EXPECT_EQ(text(lastName), "TWIN");

    fill(stock, "NEW");
    expectQuestion(StartsWith("YOU ARE ABOUT TO LOSE THIS RECORD."), Answer::Yes);
    click("cmdCancel");
    EXPECT_FALSE(adding());
    EXPECT_EQ(text(lastName), "ADAMS");
    menu("mnuExit");
    EXPECT_THAT(stockNumbers(), ElementsAre("C3", "A1", "B2"));
}

TEST_F(LogRecordWindow, PagingFromInsideABoxStoresWhatLeavingItWouldAndTouchesNoOtherDeal) {
    startWithThreeDeals();
    const Row second = loggedDeal("A1");
    click(lastName);
    press("Home");
    type("ABLE");
    press("PgUp");
    EXPECT_EQ(loggedDeal("C3").text("LNKey"), "ABLEC3");
    EXPECT_EQ(text(stock), "A1");
    EXPECT_EQ(focused(), dateSold);

    press("Ctrl+End PgUp");
    click(unitProfit);
    type("75");
    click("dtaOrv.first");
    EXPECT_EQ(loggedDeal("B2").text("UnitPrft"), "75.00");
    EXPECT_EQ(text("lblTtlPrft"), "0.00");

    click(year);
    press("PgUp Ctrl+Home PgDown");
    EXPECT_EQ(text(stock), "C3");
    EXPECT_EQ(loggedDeal("A1"), second);

    type("1/2/03");
    closeWindow();
    EXPECT_EQ(loggedDeal("C3").text("DateSold"), "01/02/2003");
}

TEST_F(LogRecordWindow, AChangeThatTheLogRefusesKeepsTheDealOnScreen) {
    startWithThreeDeals();
    fill(stock, "A1");
    expectMessage(HasSubstr("the Stock # \"A1\""), "SPECIAL KEYS");
    press("PgUp");
    expectMessage(HasSubstr("the Stock # \"A1\""), "ORV - DTA ORV");
    menu("mnuExit");
    EXPECT_EQ(text(lastName), "ADAMS");

    fill(stock, "D4");
    menu("mnuExit");
    EXPECT_EQ(front(), "");
    EXPECT_THAT(stockNumbers(), ElementsAre("D4", "A1", "B2"));
}

TEST_F(LogRecordWindow, AFigureThatAnotherCopyChangedMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
    startWithThreeDeals();
    SecondCopy(DbPath, logTable(), {"StkNbr", Is::Equal, "C3"}).change("UnitPrft", "500.00");
    fill(unitProfit, "750");
    fill(year, "1998");
    expectMessage(StartsWith("Another user has changed the record of stock # C3 since it was shown here: Unit Profit "
                             "is now \"500.00\".\rNothing has been saved"),
                  "SPECIAL KEYS");
    press("PgUp");
    EXPECT_EQ(text(stock), "C3");
    EXPECT_EQ(text(unitProfit), "750.00");
    EXPECT_EQ(text("lblTtlPrft"), "750.00");
    EXPECT_EQ(loggedDeal("C3").text("UnitPrft") + loggedDeal("C3").text("Year"), "500.00");

    expectQuestion(HasSubstr("Unit Profit is now \"500.00\".\r\rKEEP YOUR CHANGES ?"), Answer::Yes, "ORV - DTA ORV");
    menu("mnuExit");
    EXPECT_EQ(front(), "");
    EXPECT_EQ(loggedDeal("C3").text("UnitPrft") + loggedDeal("C3").text("Year"), "750.001998");
}

TEST_F(LogRecordWindow, TypingForADealThatAnotherCopyDeletedOrRekeyedIsStoredAnewOrDroppedAsTheUserSays) {
    const std::function<void()> otherCopies[] = {
        [] {
            SecondCopy other(DbPath, logTable(), {"StkNbr", Is::Equal, "C3"});
            other.change("ByLName", "BAKER");
            other.change("LNKey", "BAKERC3");
        },
        [] {
            openLog().remove({"StkNbr", Is::Equal, "C3"});
        },
    };
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        MakeDBFile(DbPath);
        logSale("ADAMS", "C3");
        Main();
        settle();
        otherCopies[answer == Answer::Yes ? 1 : 0]();
        fill(unitProfit, "750");
        expectMessage(StartsWith("Another user has deleted the record of stock # C3 or changed its key"),
                      "SPECIAL KEYS");
        press("PgUp");
        EXPECT_EQ(text(unitProfit), "750.00");

        expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), answer, "ORV - DTA ORV");
        menu("mnuExit");
        EXPECT_EQ(front(), "");
        const Row deal = loggedDeal("C3");
        if (answer == Answer::No) {
            EXPECT_EQ(deal.text("ByLName") + deal.text("UnitPrft"), "BAKER") << "the typing is let go";
        } else {
            EXPECT_EQ(deal.text("LNKey") + deal.text("DateSold") + deal.text("UnitPrft"), "ADAMSC303/01/2024750.00");
        }
        deleteFile(DbPath);
    }
}

TEST_F(LogRecordWindow, ADeleteOfADealThatAnotherCopyChangedIsRefusedOnceAndShowsItsChange) {
    startWithThreeDeals();
    SecondCopy(DbPath, logTable(), {"StkNbr", Is::Equal, "C3"}).change("UnitPrft", "500.00");
    expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
    expectMessage(StartsWith("Another user has changed the record of stock # C3 since it was shown here: Unit Profit "
                             "is now \"500.00\".\rNothing has been deleted"),
                  "ORV - DEL REC MNU");
    click("cmdDelete");
    EXPECT_EQ(text(unitProfit), "500.00");
    EXPECT_EQ(text("lblTtlPrft"), "500.00");
    deleteDeal();
    EXPECT_THAT(stockNumbers(), ElementsAre("A1", "B2"));
}

TEST_F(LogRecordWindow, ADealThatAnotherCopyRenamedOrLoggedAgainIsNeitherDeletedNorTypedInto) {
    startWithThreeDeals();
    {
        SecondCopy other(DbPath, logTable(), {"StkNbr", Is::Equal, "C3"});
        other.change("ByLName", "BAKER");
        other.change("LNKey", "BAKERC3");
    }
    expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
    expectMessage(
        "Another user has deleted the record of stock # C3 or changed its key since it was shown here.\r"
        "Nothing has been deleted, and the records have been read again.",
        "ORV - DEL REC MNU");
    click("cmdDelete");
    EXPECT_EQ(text(lastName), "BAKER");
    EXPECT_THAT(stockNumbers(), ElementsAre("C3", "A1", "B2"));

    // The other copy deletes the deal and logs it again, under the same name and stock number.
    openLog().remove({"StkNbr", Is::Equal, "C3"});
    logSale("BAKER", "C3", "04/01/2024");
    fill(unitProfit, "750");
    expectMessage(StartsWith("Another user has deleted the record of stock # C3 or changed its key"), "SPECIAL KEYS");
    press("PgUp");
    expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), Answer::Yes, "ORV - DTA ORV");
    expectMessage(
        "Another record already has the Stock # \"C3\".\rNothing has been saved, and your changes are still "
        "on the screen. To store them as a new record, give them another Stock # and leave the record "
        "again; to let them go, leave it again and answer No.",
        "SPECIAL KEYS");
    press("PgUp");

    fill(stock, "C4");
    expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), Answer::Yes, "ORV - DTA ORV");
    menu("mnuExit");
    EXPECT_EQ(front(), "");
    EXPECT_EQ(loggedDeal("C3").text("DateSold") + loggedDeal("C3").text("UnitPrft"), "04/01/2024");
    EXPECT_EQ(loggedDeal("C4").text("LNKey") + loggedDeal("C4").text("UnitPrft"), "BAKERC4750.00");
}

TEST_F(LogRecordWindow, PassingThroughEmptyBoxesChangesNoDeal) {
    startWithThreeDeals();
    const Row before = loggedDeal("C3");
    for (const char* box : {"txtOrv[13]", "txtOrv[18]", year, unitProfit}) click(box);
    press("Tab Tab");
    click("dtaOrv.next");
    EXPECT_EQ(loggedDeal("C3"), before);

    click("dtaOrv.first");
    click("txtOrv[13]");
    type("36");
    click("dtaOrv.next");
    EXPECT_EQ(loggedDeal("C3").text("Term"), "36") << "a box typed in follows its rules";
}

TEST_F(LogRecordWindow, DeleteOrBackspaceInAnEmptyBoxChangesNoDeal) {
    startWithThreeDeals();
    const Row before = loggedDeal("C3");
    constexpr char term[] = "txtOrv[13]";
    constexpr char amountFinanced[] = "txtOrv[18]";
    const std::pair<const char*, const char*> visits[] = {
        {term, "Del"},       {amountFinanced, "Backspace"}, {year, "Del Backspace"},
        {term, "Backspace"}, {amountFinanced, "Del"},
    };
    for (const auto& [box, keys] : visits) {
        click(box);
        press(keys);
    }
    click("dtaOrv.next");
    EXPECT_EQ(loggedDeal("C3"), before);
}

TEST_F(LogRecordWindow, OnlyPrintableKeysAndBackspaceReplaceABoxFromItsStart) {
    startWithThreeDeals();
    const std::pair<const char*, const char*> cases[] = {
        {"Enter Esc", "ADAMS"}, {"Backspace", ""}, {"F10 7", "7"}, {"F10 End 7", "ADAMS7"}, {"Alt+Del", ""},
    };
    press("Tab");
    for (const auto& [keys, expected] : cases) {
        press(keys);
        EXPECT_EQ(text(lastName), expected) << keys;
    }

    fill(unitProfit, "1234.5");
    EXPECT_EQ(text(unitProfit), "1234.50");
    press("Shift+Tab 9 F10");
    EXPECT_EQ(text(unitProfit), "1234.5");

    expectMessage("ERROR - INVALID DATE");
    fill(dateSold, "2/30/98");
    EXPECT_EQ(text(dateSold), "");
}

TEST_F(LogRecordWindow, TabGoesRoundTheFiguresAndBackToTheSaleDate) {
    startWithThreeDeals();
    click("txtOrv[13]");
    press("Tab");
    EXPECT_EQ(focused(), "txtOrv[15]");
    click("txtOrv[34]");
    for (const int box : {36, 38, 40, 41, 43, 0}) {
        press("Tab");
        EXPECT_EQ(focused(), "txtOrv[" + std::to_string(box) + "]");
    }
    press("Shift+Tab Shift+Tab");
    EXPECT_EQ(focused(), "txtOrv[42]");
}

TEST_F(LogRecordWindow, FindReachesEveryDealEvenTheFirstAndOneJustAddedElsewhere) {
    startWithThreeDeals();
    logSale("O'HARA", "12345678");
    const std::tuple<Answer, const char*, const char*> cases[] = {
        {Answer::Yes, " smith ", "B2"}, {Answer::Yes, "ADAMS", "C3"}, {Answer::Yes, "O'H", "12345678"},
        {Answer::No, "a1", "A1"},       {Answer::Yes, "ZZ", "C3"},    {Answer::No, "1234567890", "12345678"},
        {Answer::No, "", "C3"},
    };
    for (const auto& [byName, typed, found] : cases) {
        find(byName, typed);
        EXPECT_EQ(text(stock), found) << typed;
    }
}

TEST_F(LogRecordWindow, DeleteStartsANewDealOnlyWhenNoneIsLeft) {
    startWithThreeDeals();
    press("Ctrl+End");
    {
        const FullDisk full;
        expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
        expectMessage(HasSubstr("ORVLOG.MDB"), "ORV - DEL REC MNU");
        click("cmdDelete");
    }
    EXPECT_EQ(text(stock), "B2");

    deleteDeal();
    EXPECT_EQ(text(stock), "A1");
    deleteDeal();
    EXPECT_FALSE(adding());
    deleteDeal();
    EXPECT_TRUE(adding());
    EXPECT_EQ(text(dateSold), "03/15/2024");
    EXPECT_THAT(stockNumbers(), IsEmpty());
}

TEST_F(LogRecordWindow, ExitStoresACompleteNewDealAndDropsAnIncompleteOne) {
    startWithThreeDeals();
    typeNewDeal("HALF", " ");
    menu("mnuExit");
    EXPECT_EQ(front(), "");

    Main();
    typeNewDeal("WHOLE", "A1");
    expectMessage(StartsWith("Another record already has the Stock # \"A1\""), "ORV - SAVE CMD");
    menu("mnuExit");
    fill(stock, "W1");
    closeWindow();
    EXPECT_EQ(front(), "");
    EXPECT_THAT(stockNumbers(), ElementsAre("C3", "A1", "B2", "W1"));
}

}  // namespace
}  // namespace office::orvlog
