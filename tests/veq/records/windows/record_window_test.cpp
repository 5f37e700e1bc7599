#include "veq/records/windows/record_window.h"

#include <functional>

#include "platform/files/file_system.h"
#include "tests/support/second_copy.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/records/inventory.h"
#include "veq/records/rebuild.h"
#include "veq/records/settings.h"

namespace office::veq {
namespace {

using testing::_;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string stockNumberBox = "txtVeq[0]";
const std::string yearBox = "txtVeq[1]";
const std::string makeBox = "txtVeq[2]";
const std::string colorBox = "txtVeq[5]";
const std::string licenseBox = "txtVeq[9]";
const std::string priceBox = "txtVeq[12]";
const std::string invoiceBox = "txtVeq[13]";
const std::string dateInBox = "txtVeq[16]";
const std::string wholesaleBox = "txtVeq[18]";

class RecordWindow : public InventoryWindowTest {
protected:
    static void startWithThree() {
        for (const char* stockNumber : {"D4", "B2", "F6"}) stock(stockNumber, {{"Make", "Examplar"}});
        start();
    }

    static std::string shown() { return text(stockNumberBox); }
    static bool adding() { return text("dtaVeqData") == "Add Mode"; }

    void find(std::optional<std::string> answer) {
        expectInput("ENTER STOCK NUMBER", std::move(answer));
        press("Alt+N");
    }

    void deleteShown() {
        expectQuestion("YOU ARE ABOUT TO DELETE THIS RECORD, IS THIS OK", Answer::Yes);
        press("Alt+D");
    }

    void cancel(Answer answer) {
        expectQuestion("YOU ARE ABOUT TO LOSE THIS RECORD.\rIS THIS WHAT YOU WANT TO DO", answer);
        press("Esc");
    }
};

TEST_F(RecordWindow, AnEmptyInventoryStartsAddingAndTheKeyboardEntersAVehicle) {
    start();
    EXPECT_EQ(text("frmRec"), "INVENTORY VER8.07 for ");
    ASSERT_TRUE(adding());
    for (const char* entry : {"1u", "a_7", "99", "Ex,amplar"}) {
        type(entry);
        press("Tab");
    }
    press("Alt+V");

    EXPECT_EQ(text("dtaVeqData"), "  RECORD");
    EXPECT_EQ(focused(), "cboStatus");
    EXPECT_EQ(stored("a7", "Status"), "U");
    EXPECT_EQ(stored("a7", "Year"), "1999");
    EXPECT_EQ(stored("a7", "Make"), "Examplar");
    EXPECT_EQ(stored("a7", "DateIn"), "03/15/2024");
}

TEST_F(RecordWindow, EveryFieldHasABoxAndEveryPageFitsItsControls) {
    saveSettings({.OptCoach = true, .OptEngTran = true, .OptLength = true, .OptAcct = true, .OptRVWeb = true});
    Row vehicle(inventoryTable());
    for (const Field& field : inventoryTable().fields()) {
        const std::string position = std::to_string(inventoryTable().positionOf(field.name));
        vehicle.set(field.name, field.size == 1 ? position.substr(0, 1) : position);
    }
    stock("0");
    openInventory().insert(vehicle);
    start();
    press("PgUp");
    EXPECT_EQ(loadedWindow<frmRec>()->boxes.shown(), vehicle);
    EXPECT_EQ(text("txtStkCd[14]"), "33");
    EXPECT_EQ(text("txtCAcct2[15]"), "139");
    EXPECT_EQ(text("lblVeqTrans[1]"), "30");

    press("PgDown");
    for (int page = 0; page < 3; ++page) {
        clickTab("tabVeq", page);
        EXPECT_THAT(layoutFaults(), IsEmpty()) << "page " << page;
    }
    EXPECT_NEAR(control("fraAcct").top() + control("txtCPost[15]").top(), control("txtCost[15]").top(), 5);
}

TEST_F(RecordWindow, EveryPageFitsEveryScreen) {
    stock("D4");
    for (const int pixels : screenPixelHeights) {
        setScreen({16000, 9000}, pixels);
        start();
        for (int page = 0; page < 3; ++page) {
            clickTab("tabVeq", page);
            EXPECT_THAT(layoutFaults(), IsEmpty()) << pixels << ", page " << page;
        }
        endProgram();
    }
}

TEST_F(RecordWindow, ASaveThatIsRefusedKeepsWhatWasTyped) {
    startWithThree();
    press("Alt+A");
    fill(makeBox, "Typed");
    expectMessage("CAN'T SAVE RECORD WITHOUT A STOCK # AND STATUS");
    press("Alt+V");

    pick("cboStatus", "N");
    fill(stockNumberBox, "d4");
    expectMessage(
        "Another record already has the Stock # \"d4\".\rNothing has been saved, and your changes are still on "
        "the screen. To store the new record, give it another Stock # and save it again; to let it go, "
        "cancel it.",
        "SAVE CMD");
    press("Alt+V PgUp");
    EXPECT_TRUE(adding());
    EXPECT_EQ(text(makeBox), "Typed");

    fill(stockNumberBox, "C3");
    click("cmdSave");
    EXPECT_EQ(stored("C3", "Make"), "Typed");
    EXPECT_EQ(shown(), "C3");
    press("PgUp");
    EXPECT_EQ(shown(), "D4");
}

TEST_F(RecordWindow, NothingButCancelOrExitDropsANewRecord) {
    startWithThree();
    press("PgUp Alt+A");
    fill(stockNumberBox, "NEW");
    press("Alt+C Alt+M PgDown Ctrl+End");
    click("dtaVeqData.next");
    for (const char* name : {"mnuAddRec", "mnuFindRecord", "mnuDelRecord", "mnuKSExport", "mnuReports"})
        EXPECT_FALSE(control(name).enabled()) << name;
    expectMessage("SAVE OR CANCEL THE NEW RECORD FIRST");
    menu("mnuRebuild");
    cancel(Answer::No);
    EXPECT_EQ(shown(), "NEW");

    cancel(Answer::Yes);
    EXPECT_EQ(shown(), "B2");
    EXPECT_TRUE(control("mnuReports").enabled());

    press("Alt+A");
    type("N");
    fill(stockNumberBox, "NEW");
    closeWindow();
    EXPECT_EQ(front(), "");
    EXPECT_EQ(openInventory().count(), 3U);
}

TEST_F(RecordWindow, CancelInAnEmptyInventoryRestsUntilTheStatusBoxIsEntered) {
    start();
    cancel(Answer::Yes);
    EXPECT_FALSE(adding());
    click("cboStatus");
    EXPECT_TRUE(adding());
}

TEST_F(RecordWindow, TheMoveKeysStopAtTheEndsAndWorkOnTheMainPageOnly) {
    startWithThree();
    const std::pair<std::string, std::string> steps[] = {
        {"PgDown", "B2"}, {"PgUp", "D4"},   {"Shift+PgUp End", "D4"}, {"Ctrl+End", "F6"},
        {"PgUp", "F6"},   {"PgDown", "D4"}, {"Ctrl+Home", "B2"},      {"Alt+S PgUp Ctrl+End", "B2"},
    };
    for (const auto& [keys, expected] : steps) {
        press(keys);
        EXPECT_EQ(shown(), expected) << keys;
    }
    EXPECT_FALSE(control("mnuImportVeq").enabled());
}

TEST_F(RecordWindow, AnEditIsCompletedAndWrittenWhenTheRecordIsLeft) {
    stock("A1", {{"Price", "1234.50"}, {"Make", "Examplar"}, {"DateIn", "01/02/2003"}});
    stock("A2");
    start();
    press("Tab Tab Tab Enter Esc");
    EXPECT_EQ(text(makeBox), "Examplar");

    click("txtVeq[11]");
    press("Tab");
    EXPECT_EQ(text(priceBox), "1234.5");
    type("9");
    press("PgUp");
    EXPECT_EQ(stored("A1", "Price"), "9.00");
    EXPECT_EQ(stored("A1", "DateIn"), "01/02/2003");
}

TEST_F(RecordWindow, AKeyTypedAtTheStartOfABoxReplacesItOnEveryPageButNotInAMultiLineBox) {
    stock("A1", {{"Make", "Examplar"}, {"Discription", "RED"}, {"CostAmt1", "250.00"}});
    start();
    click(makeBox);
    const std::pair<const char*, const char*> cases[] = {{"Enter", "Examplar"}, {",", "Examplar"}, {"Backspace", ""}};
    for (const auto& [keys, expected] : cases) {
        press("Home");
        press(keys);
        EXPECT_EQ(text(makeBox), expected) << keys;
    }
    type("Ford");
    click("txtVeq[14]");
    press("Home");
    type("A ");

    press("Alt+C");
    click("txtCost[0]");
    EXPECT_EQ(text("txtCost[0]"), "250");
    // Only the keys that type a cost begin a fresh one.
    press("Backspace");
    EXPECT_EQ(text("txtCost[0]"), "250");
    type("300");
    closeWindow();
    expectStored("A1", {{"Make", "Ford"}, {"Discription", "A RED"}, {"CostAmt1", "300.00"}});
}

TEST_F(RecordWindow, PagingFromAnEmptyYearBoxChangesNoRecord) {
    startWithThree();
    press("Tab Tab PgUp");
    click("dtaVeqData.next");
    EXPECT_EQ(shown(), "F6");
    EXPECT_EQ(stored("B2", "Year"), "");
    EXPECT_EQ(stored("D4", "Year"), "");
}

TEST_F(RecordWindow, PassingThroughABoxKeepsItsStoredValueNullIncluded) {
    startWithThree();
    const std::vector<Row> before = openInventory().rows();
    click(wholesaleBox);
    press("PgUp PgUp");
    click("dtaVeqData.first");
    click(invoiceBox);
    EXPECT_EQ(focused(), wholesaleBox);
    click("txtVeq[1]");
    press("Tab");
    click(priceBox);
    press("Alt+C Tab Tab Tab");
    // Enter passes an empty cost box's key filter, but types nothing.
    for (const char* costBox : {"txtCostDate[2]", "txtCostDesc[3]", "txtCost[4]"}) {
        click(costBox);
        press("Enter Tab");
    }
    press("Alt+M PgUp");
    EXPECT_EQ(openInventory().rows(), before);
    EXPECT_TRUE(openInventory().find({"StkNbr", Is::Equal, "B2"}).value()["FullWhsl"].isNull());

    press("Ctrl+Home");
    click(priceBox);
    type("0.00");
    press("PgUp");
    expectStored("B2", {{"Price", "0.00"}, {"Year", ""}, {"FullWhsl", ""}, {"CostDiff", ""}});
}

TEST_F(RecordWindow, BrowsingWritesNothingAndAnEditOnlyWhatChanged) {
    const auto add = [](const char* stockNumber, Values values) {
        Row vehicle(inventoryTable());
        vehicle.set("Status", "U").set("StkNbr", stockNumber);
        for (const auto& [field, value] : values) vehicle.set(field, value);
        openInventory().insert(vehicle);
    };
    add("A1", {});
    add("B2", {{"Invoice", "1500.00"}, {"FullWhsl", "2000.00"}});
    add("C3", {{"OrigAmt", "1000"}, {"CostAmt1", "200"}, {"Invoice", "1000.00"}});
    const std::vector<Row> before = openInventory().rows();
    start();
    {
        // Any write would fail, and say so.
        const FullDisk full;
        for (int shown = 0; shown < 3; ++shown) {
            clickTab("tabVeq", 0);
            press("Alt+C Alt+S Alt+M PgUp");
        }
        click("txtVeq[1]");
        press("Ctrl+Home");
        click(makeBox);
        click("dtaVeqData.last");
    }
    EXPECT_EQ(openInventory().rows(), before);

    press("Ctrl+Home");
    for (int edited = 0; edited < 3; ++edited) {
        fill(makeBox, "Edited");
        press("Alt+C Alt+S Alt+M PgUp");
    }
    closeWindow();
    expectStored("A1", {{"Make", "Edited"}, {"Invoice", ""}, {"CostDiff", ""}, {"OrigDate", ""}, {"Year", ""}});
    EXPECT_TRUE(openInventory().find({"StkNbr", Is::Equal, "A1"}).value()["Invoice"].isNull());
    expectStored("B2", {{"Make", "Edited"}, {"Invoice", "1500.00"}, {"CostDiff", ""}});
    expectStored("C3", {{"Make", "Edited"}, {"Invoice", "1200.00"}});
}

TEST_F(RecordWindow, AnEditThatCannotBeWrittenHoldsTheWindow) {
    startWithThree();
    fill(stockNumberBox, "D4");
    expectMessage(HasSubstr("the Stock # \"D4\""));
    press("PgUp");
    expectQuestion(EndsWith("\r\rCANT ADD A RECORD"), Answer::Cancel);
    press("Alt+A");
    expectMessage(_, "DTA VEQ DATA");
    menu("mnuExit");
    ASSERT_EQ(front(), "frmRec");
    EXPECT_FALSE(adding());

    fill(stockNumberBox, "D5");
    menu("mnuExit");
    EXPECT_EQ(stored("D5", "Make"), "Examplar");
}

TEST_F(RecordWindow, FindShowsTheStockNumberOrTheNextAndOtherwiseStays) {
    startWithThree();
    stock("E2345678");
    const std::pair<std::optional<std::string>, std::string> finds[] = {
        {" d4 ", "D4"}, {std::nullopt, "D4"}, {"Z'", "D4"}, {"A", "B2"}, {"E23456789", "E2345678"}, {"E3", "F6"},
    };
    for (const auto& [answer, expected] : finds) {
        find(answer);
        EXPECT_EQ(shown(), expected) << answer.value_or("cancelled");
    }
}

TEST_F(RecordWindow, DeleteShowsANeighbourAndAddsOnlyWhenNoneIsLeft) {
    startWithThree();
    {
        const FullDisk full;
        expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
        expectMessage(_, "DELETE CMD");
        press("Alt+D");
    }
    EXPECT_EQ(shown(), "B2");

    press("PgUp");
    for (const char* next : {"F6", "B2", ""}) {
        EXPECT_FALSE(adding());
        deleteShown();
        EXPECT_EQ(shown(), next);
    }
    EXPECT_TRUE(adding());
}

TEST_F(RecordWindow, CostsRollUpOnTheWayBackAndBeforeAWriteFromTheirPage) {
    stock("A1");
    start();
    fill(wholesaleBox, "1500");
    press("Alt+C Tab");
    type("1000");
    press("Tab Tab Tab");
    type("262.5");
    press("Tab Alt+M");
    EXPECT_EQ(text(invoiceBox), "1262.50");
    EXPECT_EQ(text("txtCostDate[0]"), "03/15/2024") << "proposed on entering, and kept on a line with a cost";
    EXPECT_EQ(text("txtCostDate[1]"), "");
    click(invoiceBox);
    EXPECT_NE(focused(), invoiceBox);

    press("Alt+C");
    click("txtCost[15]");
    press("Home");
    type("500");
    closeWindow();
    EXPECT_EQ(stored("A1", "Invoice"), "1762.50");
    EXPECT_EQ(stored("A1", "CostDiff"), "-262.5");
}

TEST_F(RecordWindow, TheDateFillDatesACostLineThatIsTypedInButNotOneThatIsPassedThrough) {
    stock("A1");
    start();
    // The page puts the focus in the original cost's date as it stands; entering it shows today's date.
    press("Alt+C Tab Shift+Tab");
    EXPECT_EQ(text("txtOCDate"), "03/15/2024");
    press("Tab");
    type("4000");
    press("Tab");
    EXPECT_EQ(text("txtCostDate[0]"), "03/15/2024");
    press("Tab");
    type("Tires");
    press("Tab");
    type("100");
    press("Tab Tab Tab Tab");
    EXPECT_EQ(text("txtOCDate"), "03/15/2024");
    EXPECT_EQ(text("txtCostDate[0]"), "03/15/2024");
    EXPECT_EQ(text("txtCostDate[1]"), "03/15/2024") << "until the roll-up";
    // A date typed alone goes, as the roll-up has it.
    click("txtCostDate[4]");
    type("3/1/24");
    press("Tab Alt+M");
    EXPECT_EQ(text(invoiceBox), "4100.00");
    closeWindow();

    expectStored("A1", {{"OrigDate", "03/15/2024"},
                        {"OrigAmt", "4000.00"},
                        {"CostDate1", "03/15/2024"},
                        {"CostDesc1", "Tires"},
                        {"CostAmt1", "100.00"},
                        {"CostDate5", " "},
                        {"Invoice", "4100.00"}});
    const Row vehicle = openInventory().find({"StkNbr", Is::Equal, "A1"}).value();
    for (const char* field : {"CostDate2", "CostDesc2", "CostAmt2", "CostDate3"})
        EXPECT_TRUE(vehicle[field].isNull()) << field;
}

TEST_F(RecordWindow, TheUsersFirstClickOrKeyInTheBoxThatTheCostPageFocusedEntersIt) {
    // The proposed date, with the caret at its start.
    const auto proposed = [] {
        EXPECT_EQ(text("txtOCDate"), "03/15/2024");
        EXPECT_EQ(control<TextBox>("txtOCDate").selStart(), 0U);
    };
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"a click", [&] { click("txtOCDate"), proposed(); }, "03/15/2024"},
        {"a click, then a date typed over the one proposed", [] { click("txtOCDate"), type("3/2/24"); }, "03/02/2024"},
        {"a key that types", [] { type("3/1/24"); }, "03/01/2024"},
        {"a key that types nothing", [&] { press("Enter"), proposed(); }, "03/15/2024"},
        {"Tab, the keyboard's way on from it", [] {}, "03/15/2024"},
    };
    for (const auto& [what, enter, stored] : cases) {
        SCOPED_TRACE(what);
        openInventory().removeAll();
        stock("A1");
        start();
        press("Alt+C");
        ASSERT_EQ(focused(), "txtOCDate");
        EXPECT_EQ(text("txtOCDate"), "") << "as long as the vehicle is only looked at";
        enter();
        press("Tab");
        type("4000");
        closeWindow();
        expectStored("A1", {{"OrigDate", stored}, {"OrigAmt", "4000.00"}, {"Invoice", "4000.00"}});
        endProgram();
    }
}

TEST_F(RecordWindow, OnlyALineTypedInKeepsTheDateThatItsBoxProposed) {
    stock("A1", {{"OrigAmt", "4000.00"}, {"CostDesc1", "Tires"}, {"CostAmt1", "100.00"}, {"Invoice", "4100.00"}});
    stock("B2", {{"CostDesc1", "Wash"}, {"CostDesc2", "Tires"}});
    start();
    const std::vector<Row> before = openInventory().rows();
    {
        // Any write would fail, and say so.
        const FullDisk full;
        press("Alt+C");
        click("txtOCDate");
        press("Tab Tab");
        EXPECT_EQ(text("txtCostDate[0]"), "03/15/2024");
        press("Tab Tab");
        click("txtCostDate[2]");
        press("Alt+M PgUp Alt+C Enter Tab");
        closeWindow();
    }
    EXPECT_EQ(openInventory().rows(), before);

    endProgram();
    start();
    press("Alt+C");
    click("txtOCDate");
    // Today's date typed is a date typed.
    type("03/15/2024");
    press("Tab Tab Tab");
    type("Tyres");
    press("Tab Alt+M PgUp Alt+C");
    click("txtCostDate[1]");
    press("Tab");
    type("Wheels");
    closeWindow();
    expectStored(
        "A1",
        {{"OrigDate", "03/15/2024"}, {"OrigAmt", "4000.00"}, {"CostDate1", "03/15/2024"}, {"CostDesc1", "Tyres"}});
    expectStored("B2", {{"CostDate1", ""}, {"CostDate2", "03/15/2024"}, {"CostDesc2", "Wheels"}});
}

TEST_F(RecordWindow, AKeyTypedAndErasedOrATextTypedOverWithItselfIsNoTypingInItsLine) {
    stock("A1", {{"CostDate1", "01/05/2024"},
                 {"CostDesc2", "TIRES"},
                 {"CostAmt2", "100.00"},
                 {"CostDesc3", "WASH"},
                 {"Invoice", "100.00"}});
    start();
    press("Alt+C");
    click("txtCostDesc[0]");
    type("X");
    press("Backspace");
    click("txtCostDate[2]");
    EXPECT_EQ(text("txtCostDate[2]"), "03/15/2024");
    press("Tab");
    type("WASH");
    click("txtCost[1]");
    type("150");
    press("Tab");
    closeWindow();
    expectStored("A1",
                 {{"CostDate1", "01/05/2024"}, {"CostAmt2", "150.00"}, {"CostDesc3", "WASH"}, {"Invoice", "150.00"}});
    EXPECT_TRUE(openInventory().find({"StkNbr", Is::Equal, "A1"}).value()["CostDate3"].isNull());
}

TEST_F(RecordWindow, ABoxLeftWithTheTextItHadChangesNothingWhicheverKeysWerePressed) {
    // Rolled up, this invoice would be 200.00.
    stock("A1", {{"CostAmt1", "200"}, {"Invoice", "1000.00"}});
    stock("B2");
    start();
    const std::vector<Row> before = openInventory().rows();
    const auto visit = [](std::initializer_list<std::pair<std::string, const char*>> boxes) {
        for (const auto& [box, keys] : boxes) {
            click(box);
            press(keys);
        }
    };
    {
        // Any write would fail, and say so.
        const FullDisk full;
        visit({{yearBox, "Del Backspace"}, {priceBox, "Del"}, {yearBox, "9 Backspace Enter"}, {priceBox, "Backspace"}});
        press("Alt+S");
        visit({{"txtStkCd[3]", "Del"}, {"txtStkCd[4]", "Backspace"}, {"txtStkCd[3]", "Backspace"}});
        // Where the page puts the focus: the original cost's date.
        press("Alt+C Enter Esc");
        visit({{"txtOrgCost", "Del"},
               {"txtCostDesc[2]", "Del Backspace Enter"},
               {"txtCost[2]", "Backspace"},
               {"txtCostDate[3]", "Enter Esc"},
               {"txtCost[3]", "Del"}});
        press("Alt+M PgUp");
        EXPECT_EQ(shown(), "B2");
    }
    EXPECT_EQ(openInventory().rows(), before);

    // Pasted text is typing.
    press("PgDown");
    click(yearBox);
    paste("98");
    press("PgUp");
    EXPECT_EQ(stored("A1", "Year"), "1998");
}

TEST_F(RecordWindow, AnotherProgramsChangesSurviveAnEditHere) {
    startWithThree();
    Database other = openInventory();
    const Row before = other.find({"StkNbr", Is::Equal, "B2"}).value();
    other.update(before, Row(before).set("Color", "Teal"));
    fill(makeBox, "Mine");
    press("PgUp");
    EXPECT_EQ(stored("B2", "Color"), "Teal");
    EXPECT_EQ(stored("B2", "Make"), "Mine");
}

TEST_F(RecordWindow, AFieldThatAnotherCopyChangedMeanwhileIsNotOverwrittenUnasked) {
    startWithThree();
    SecondCopy(DbPath, inventoryTable(), {"StkNbr", Is::Equal, "B2"}).change("Make", "Ford");
    fill(makeBox, "Dodge");
    fill(colorBox, "Teal");
    expectMessage(StartsWith("Another user has changed the record of stock # B2 since it was shown here: Make is now "
                             "\"Ford\".\rNothing has been saved"),
                  "SPECIAL KEYS");
    press("PgUp");
    EXPECT_EQ(shown(), "B2");
    EXPECT_EQ(text(makeBox), "Dodge");
    expectStored("B2", {{"Make", "Ford"}, {"Color", ""}});

    expectQuestion(HasSubstr("KEEP YOUR CHANGES ?"), Answer::No, "DTA VEQ DATA");
    press("PgUp");
    EXPECT_EQ(shown(), "D4");
    expectStored("B2", {{"Make", "Ford"}, {"Color", "Teal"}});
    press("PgDown");
    EXPECT_EQ(text(makeBox), "Ford");
}

TEST_F(RecordWindow, CostsThatTwoCopiesAddAreSummedIntoTheStoredInvoiceWithoutAQuestion) {
    stock("A1", {{"OrigAmt", "4000.00"}, {"CostAmt1", "375.25"}, {"Invoice", "4375.25"}, {"FullWhsl", "5000.00"}});
    start();
    {
        Database other = openInventory();
        Recordset copy2 = other.recordset();
        copy2.set("CostAmt2", "200.00");
        copy2.set("Invoice", "4575.25");
        copy2.set("CostDiff", "424.75");
        copy2.update();
    }
    press("Alt+C");
    click("txtCost[2]");
    type("50");
    press("Alt+M");
    EXPECT_EQ(text(invoiceBox), "4425.25");
    closeWindow();
    // 4000.00 + 375.25 + 200.00 + 50.00, and 5000.00 less that.
    expectStored("A1", {{"CostAmt2", "200.00"}, {"CostAmt3", "50.00"}, {"Invoice", "4625.25"}, {"CostDiff", "374.75"}});
}

TEST_F(RecordWindow, TheFiguresAreWorkedOutWheneverACostAsStoredDiffersFromTheOneReadWhoeverChangedIt) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    const std::tuple<const char*, Fields, std::function<void()>, Fields> cases[] = {
        // This copy's own total stays 4150.00, as its costs went from 100.00 and 50.00 to 150.00 and 0.00.
        {"both correct cost 1",
         {{"CostAmt1", "150.00"}, {"Invoice", "4200.00"}, {"CostDiff", "800"}},
         [] {
             press("Alt+C");
             fill("txtCost[0]", "150");
             fill("txtCost[1]", "0");
             press("Alt+M");
         },
         {{"CostAmt1", "150.00"}, {"CostAmt2", "0.00"}, {"Invoice", "4150.00"}, {"CostDiff", "850"}}},
        // 4000.00 + 100.00 + 75.00, and 5000.00 less that.
        {"another program changed a cost alone",
         {{"CostAmt2", "75.00"}},
         [] { fill(makeBox, "Dodge"); },
         {{"Make", "Dodge"}, {"Invoice", "4175.00"}, {"CostDiff", "825"}}},
        {"no cost changed", {{"Invoice", "9999.00"}}, [] { fill(makeBox, "Dodge"); }, {{"Invoice", "9999.00"}}},
    };
    for (const auto& [what, theirs, typing, expected] : cases) {
        SCOPED_TRACE(what);
        openInventory().removeAll();
        stock("A1", {{"OrigAmt", "4000.00"},
                     {"CostAmt1", "100.00"},
                     {"CostAmt2", "50.00"},
                     {"Invoice", "4150.00"},
                     {"FullWhsl", "5000.00"},
                     {"CostDiff", "850"}});
        start();
        Database other = openInventory();
        const Row before = other.find({"StkNbr", Is::Equal, "A1"}).value();
        Row after = before;
        for (const auto& [field, value] : theirs) after.set(field, value);
        other.update(before, after);

        typing();
        closeWindow();
        for (const auto& [field, value] : expected) EXPECT_EQ(stored("A1", field), value) << field;
    }
}

TEST_F(RecordWindow, ADeleteThatWouldHideAnotherCopysChangeIsRefusedOnce) {
    startWithThree();
    SecondCopy(DbPath, inventoryTable(), {"StkNbr", Is::Equal, "B2"}).change("Make", "Ford");
    expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
    expectMessage(StartsWith("Another user has changed the record of stock # B2 since it was shown here: Make is now "
                             "\"Ford\".\rNothing has been deleted"),
                  "DELETE CMD");
    press("Alt+D");
    EXPECT_EQ(text(makeBox), "Ford");
    deleteShown();
    EXPECT_EQ(shown(), "D4");
    EXPECT_FALSE(openInventory().find({"StkNbr", Is::Equal, "B2"}));
}

TEST_F(RecordWindow, AVehicleThatAnotherCopyRekeyedOrReplacedIsNeitherDeletedNorTypedInto) {
    // B2 is stored last, so that SQLite would give its number to the next vehicle stored.
    for (const char* stockNumber : {"D4", "F6", "B2"}) stock(stockNumber, {{"Make", "Examplar"}});
    start();
    SecondCopy(DbPath, inventoryTable(), {"StkNbr", Is::Equal, "B2"}).change("StkNbr", "Z9");
    expectQuestion(StartsWith("YOU ARE ABOUT TO DELETE"), Answer::Yes);
    expectMessage(
        "Another user has deleted the record of stock # B2 or changed its key since it was shown here.\r"
        "Nothing has been deleted, and the records have been read again.",
        "DELETE CMD");
    press("Alt+D");
    EXPECT_EQ(shown(), "Z9");
    EXPECT_EQ(openInventory().count(), 3);

    // The other copy sells Z9 and stocks another vehicle under its number.
    openInventory().remove({"StkNbr", Is::Equal, "Z9"});
    stock("Z9", {{"Make", "Stranger"}});
    fill(licenseBox, "ABC123");
    expectMessage(StartsWith("Another user has deleted the record of stock # Z9 or changed its key"), "SPECIAL KEYS");
    press("PgDown");
    expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), Answer::Yes, "DTA VEQ DATA");
    expectMessage(
        "Another record already has the Stock # \"Z9\".\rNothing has been saved, and your changes are still "
        "on the screen. To store them as a new record, give them another Stock # and leave the record "
        "again; to let them go, leave it again and answer No.",
        "SPECIAL KEYS");
    press("PgDown");
    EXPECT_EQ(text(licenseBox), "ABC123");

    fill(stockNumberBox, "Z8");
    expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), Answer::Yes, "DTA VEQ DATA");
    closeWindow();
    expectStored("Z9", {{"Make", "Stranger"}, {"License", ""}});
    expectStored("Z8", {{"Make", "Examplar"}, {"License", "ABC123"}});
}

TEST_F(RecordWindow, AnInventoryThatCannotBeOpenedTakesNoVehicleUntilARebuildOpensIt) {
    replaceFile(DbPath, std::string(5000, 'x'));
    expectMessage("Unrecognized database format: .\\VEQDATA.mdb", "FORM LOAD");
    start();
    click(makeBox);
    type("Dodge");
    EXPECT_EQ(text(makeBox), "");
    for (const char* command :
         {"cboStatus", "cmdAdd", "cmdDelete", "cmdFind", "cmdSave", "mnuAddRec", "mnuFindRecord", "mnuDelRecord"})
        EXPECT_FALSE(control(command).enabled()) << command;
    press("Alt+A Alt+D Alt+N Alt+V PgUp");
    EXPECT_FALSE(adding());
    // As the stock-list window does when it closes.
    loadedWindow<frmRec>()->dtaVeqData.setReadOnly(false);
    loadedWindow<frmRec>()->setReadOnly(false);
    click(makeBox);
    type("Dodge");
    EXPECT_EQ(text(makeBox), "");
    for (const char* command : {"cmdAdd", "cmdDelete", "mnuAddRec", "mnuDelRecord", "mnuImportVeq"})
        EXPECT_FALSE(control(command).enabled()) << command;
    whenShown("VeqSetup", [] { click("cmdCancel"); });
    press("Ctrl+Alt+=");
    whenShown("frmHelp", [] { click("cmdExit"); });
    menu("mnuAbout");

    deleteFile(DbPath);
    CreateVeqDb(DbPath);
    stock("A1");
    expectQuestion(EndsWith("REBUILD DATA FILES ?"), Answer::Yes, "REBUILD INVENTORY DATA FILES");
    expectMessage(EndsWith(" Compacted"));
    menu("mnuRebuild");
    EXPECT_EQ(shown(), "A1");
    EXPECT_TRUE(control("mnuFindRecord").enabled());
    fill(makeBox, "Dodge");
    menu("mnuExit");
    EXPECT_EQ(stored("A1", "Make"), "Dodge");
}

TEST_F(RecordWindow, WhileReadOnlyRecordsCanBePagedButNotChanged) {
    startWithThree();
    fill(makeBox, "Saved");
    loadedWindow<frmRec>()->setReadOnly(true);
    press("PgUp Alt+A Alt+D");
    click(makeBox);
    press("Home");
    type("X");
    press("Alt+C Tab Alt+M PgUp");
    EXPECT_EQ(shown(), "F6");
    EXPECT_EQ(stored("B2", "Make"), "Saved");
    EXPECT_EQ(stored("D4", "Make"), "Examplar");
    EXPECT_EQ(stored("D4", "OrigDate"), "");
}

TEST_F(RecordWindow, RebuildWritesTheEditAndComesBackToTheFirstRecord) {
    startWithThree();
    press("PgUp");
    fill(makeBox, "Edited");
    expectQuestion(EndsWith("REBUILD DATA FILES ?"), Answer::Yes, "REBUILD INVENTORY DATA FILES");
    expectMessage(EndsWith(" Compacted"));
    menu("mnuRebuild");
    EXPECT_EQ(shown(), "B2");
    EXPECT_EQ(stored("D4", "Make"), "Edited");
}

TEST_F(RecordWindow, ADamagedInventoryIsReportedOnceAndStartsNoRecord) {
    replaceFile(DbPath, std::string(5000, 'x'));
    expectMessage(HasSubstr("VEQDATA"), "FORM LOAD");
    start();
    press("PgUp Alt+C Alt+M");
    EXPECT_FALSE(adding());
    menu("mnuExit");
    EXPECT_EQ(front(), "");
}

TEST_F(RecordWindow, AVehicleGivenATakenStockNumberIsNotWrittenAndSaysHowToGoOn) {
    startWithThree();
    const std::string first = shown();
    fill(makeBox, "Edited");
    fill(stockNumberBox, "f6");
    expectMessage(
        "Another record already has the Stock # \"f6\".\rNothing has been saved, and your changes are "
        "still on the screen. To store them, give it another Stock #, or put back the Stock # that it had, and "
        "leave the record again.",
        "SPECIAL KEYS");
    press("PgDown");
    EXPECT_EQ(shown(), "f6");
    EXPECT_EQ(stored(first, "StkNbr"), first);
    EXPECT_NE(stored(first, "Make"), "Edited");
    // As the message says, the stock number put back stores the other changes.
    fill(stockNumberBox, first);
    press("PgUp");
    EXPECT_NE(shown(), first);
    EXPECT_EQ(stored(first, "Make"), "Edited");
}

TEST_F(RecordWindow, AStartMakesANewInventoryOnlyWhereTheRebuildsCopyHoldsNoVehiclesAndSaysWhyOnce) {
    stock("D4");
    const std::string withVehicles = readFile(DbPath);
    std::string damaged = withVehicles;
    damaged.replace(0, 6, "xxxxxx");
    const struct {
        const char* state;
        std::optional<std::string> copy;
        bool made;
        std::string shownAfter;
    } cases[] = {
        {"no copy", std::nullopt, true, ""},
        {"an empty copy", "", true, ""},
        {"a copy with vehicles", withVehicles, false, "D4"},
        {"a damaged copy", damaged, false, ""},
    };
    for (const auto& [state, copy, made, shownAfter] : cases) {
        SCOPED_TRACE(state);
        if (ExistFile(DbPath)) SoleAccess(DbPath).remove();
        if (copy) replaceFile(compactedCopy, *copy);
        if (copy == damaged) expectMessage(HasSubstr("CANNOT BE READ. HAVE IT REPAIRED"), "MAIN");
        start();
        EXPECT_EQ(front(), "frmRec");
        EXPECT_EQ(shown(), shownAfter);
        EXPECT_EQ(adding(), made);
        EXPECT_EQ(ExistFile(compactedCopy), copy == damaged);
        EXPECT_TRUE(copy != damaged || readFile(compactedCopy) == damaged);
        EXPECT_EQ(ExistFile(DbPath), made || !shownAfter.empty());
        endProgram();
        settle();
        if (ExistFile(compactedCopy)) deleteFile(compactedCopy);
    }
}

}  // namespace
}  // namespace office::veq
