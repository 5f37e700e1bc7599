#include "platform/forms/data_control.h"

#include "platform/runtime/text.h"
#include "tests/support/second_copy.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char path[] = "CARS.MDB";
const Table cars("Cars",
                 {{"Stock", FieldType::Text, 8, EmptyText::Refused},
                  {"Make", FieldType::Text, 10},
                  {"Status", FieldType::Text, 1},
                  {"Sold", FieldType::Date},
                  {"Paid", FieldType::YesNo}},
                 {{"Stock", IndexKind::Primary}}, OwnLayouts{});

struct frmCars : Window {
    frmCars() : Window({.name = "frmCars", .at = {0, 0, 6000, 4000}}) {
        dtaCars.bind(txtStock, "Stock");
        dtaCars.bind(lblStock, "Stock");
        dtaCars.bind(txtMake, "Make");
        dtaCars.bind(txtSold, "Sold");
        dtaCars.bind(cboStatus, "Status");
        dtaCars.bind(chkPaid, "Paid");
        cboStatus.setItems({"N", "U"});
        txtMake.onLostFocus("MAKE", [this] { txtMake.setText(upper(txtMake.text())); });
        dtaCars.onError("DATA", [](Message& message) { message.title = "CARS"; });
        onLoad("LOAD", [this] { dtaCars.open(path, cars); });
    }

    TextBox& txtStock = add<TextBox>({.name = "txtStock", .at = {120, 120, 1500, 300}});
    Label& lblStock = add<Label>({.name = "lblStock", .at = {1800, 120, 1500, 300}});
    TextBox& txtMake = add<TextBox>({.name = "txtMake", .at = {120, 520, 1500, 300}});
    TextBox& txtSold = add<TextBox>({.name = "txtSold", .at = {120, 920, 1500, 300}});
    ComboBox& cboStatus = add<ComboBox>({.name = "cboStatus", .at = {120, 1320, 1500, 300}});
    CheckBox& chkPaid = add<CheckBox>({.name = "chkPaid", .at = {120, 1720, 1500, 300}, .text = "Paid"});
    DataControl& dtaCars = add<DataControl>({.name = "dtaCars", .at = {120, 2200, 2500, 300}, .text = "RECORD"});
};

class DataControlTest : public WindowTest {
protected:
    DataControlTest() {
        createDatabase(path, cars);
        Database database(path, cars);
        database.insert(car("A").set("Make", "ALDER").set("Sold", Date(2004, 3, 5)).set("Paid", true));
        database.insert(car("B"));
        database.insert(car("C").set("Make", "CEDAR"));
        theWindow<frmCars>().show();
        settle();
    }

    static Row car(const char* stock) { return Row(cars).set("Stock", stock); }
    static std::optional<Row> stored(const char* stock) {
        return Database(path, cars).find({"Stock", Is::Equal, stock});
    }
    static DataControl& data() { return control<DataControl>("dtaCars"); }
};

TEST_F(DataControlTest, TheArrowsShowEachRowAndStopAtTheEnds) {
    EXPECT_THAT(layoutFaults(), testing::IsEmpty());
    EXPECT_EQ(text("txtSold"), "03/05/2004");
    const std::tuple<std::string, std::string, std::string, bool> steps[] = {
        {"previous", "A", "ALDER", true}, {"next", "B", "", false},     {"last", "C", "CEDAR", false},
        {"next", "C", "CEDAR", false},    {"previous", "B", "", false}, {"first", "A", "ALDER", true},
    };
    for (const auto& [arrow, stock, make, paid] : steps) {
        click("dtaCars." + arrow);
        EXPECT_EQ(text("lblStock"), stock) << arrow;
        EXPECT_EQ(text("txtMake"), make) << arrow;
        EXPECT_EQ(checked("chkPaid"), paid) << arrow;
    }
    EXPECT_EQ(stored("B"), car("B"));
}

TEST_F(DataControlTest, AnArrowLeavesTheFocusedBoxAndWritesOnlyWhatChanged) {
    click("dtaCars.next");
    pick("cboStatus", "U");
    click("chkPaid");
    click("txtMake");
    type("birch");
    Database(path, cars).update(car("B"), car("B").set("Sold", "1/2/2003"));

    click("dtaCars.next");
    EXPECT_EQ(stored("B"), car("B").set("Make", "BIRCH").set("Status", "U").set("Paid", true).set("Sold", "1/2/2003"));
    EXPECT_EQ(text("txtMake"), "CEDAR");
    EXPECT_EQ(focused(), "txtMake");
}

TEST_F(DataControlTest, EveryWayOfLeavingARowWritesIt) {
    const std::function<void()> ways[] = {
        [] { data().update(); },  [] { data().findFirst({"Stock", Is::Equal, "none"}); },
        [] { data().refresh(); }, [] { data().addNew(); },
        [] { data().close(); },   [] { data().setReadOnly(true); },
        [] { closeWindow(); },
    };
    std::string make;
    for (const auto& leave : ways) {
        data().setReadOnly(false);
        data().open(path, cars);
        fill("txtMake", make += 'X');
        leave();
        EXPECT_EQ(stored("A")->text("Make"), make);
    }
    EXPECT_EQ(front(), "");
    EXPECT_EQ(Database(path, cars).count(), 3);
}

TEST_F(DataControlTest, ValidateSeesEachActionAndMayCancelIt) {
    std::vector<DataAction> seen;
    int repositions = 0;
    data().onValidate("VALIDATE",
                      [&](DataAction& action) { seen.push_back(std::exchange(action, DataAction::Cancel)); });
    data().onReposition("REPOSITION", [&] { ++repositions; });

    fill("txtMake", "TYPED");
    click("dtaCars.next");
    EXPECT_FALSE(data().addNew());
    EXPECT_FALSE(data().update());
    EXPECT_FALSE(data().remove());
    EXPECT_FALSE(data().findFirst({"Stock", Is::Equal, "C"}));
    EXPECT_EQ(text("txtMake"), "TYPED");
    closeWindow();

    using enum DataAction;
    EXPECT_THAT(seen, ElementsAre(MoveNext, AddNew, Update, Delete, Find, Unload));
    EXPECT_EQ(repositions, 0);
    EXPECT_EQ(stored("A")->text("Make"), "ALDER");
}

TEST_F(DataControlTest, ARefusedNewRowStaysAsTypedUntilItIsMendedOrDropped) {
    data().addNew();
    fill("txtStock", "b");
    fill("txtMake", "TAKEN BACK");
    fill("txtSold", "1/2/2003");
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [] { data().update(); }));
    EXPECT_EQ(text("txtSold"), "1/2/2003");

    fill("txtStock", "D");
    control("txtMake").setText("");
    EXPECT_TRUE(data().update());
    EXPECT_EQ(stored("D"), car("D").set("Sold", "1/2/2003").set("Paid", false));
    EXPECT_EQ(text("lblStock"), "D");

    data().addNew();
    fill("txtStock", "E");
    click("chkPaid");
    data().cancelUpdate();
    EXPECT_EQ(text("txtStock"), "D");
    data().moveFirst();
    EXPECT_EQ(Database(path, cars).count(), 4);
}

TEST_F(DataControlTest, AFailedWriteKeepsTheRowAndTheWindowUntilTheUserGivesItUp) {
    fill("txtSold", "SOON");
    expectMessage(HasSubstr("Sold cannot be \"SOON\""), "CARS");
    click("dtaCars.next");
    expectMessage(HasSubstr("SOON"), "CARS");
    closeWindow();
    expectQuestion(HasSubstr("LOSE THE CHANGES"), Answer::No);
    closeWindow();
    EXPECT_EQ(text("txtSold"), "SOON");

    expectQuestion(HasSubstr("LOSE THE CHANGES"), Answer::Yes);
    closeWindow();
    EXPECT_EQ(front(), "");
    EXPECT_EQ((*stored("A"))["Sold"], Date(2004, 3, 5));
}

TEST_F(DataControlTest, AnEditOfARowGoneElsewhereIsReportedAndThenStoredAnewOrDroppedAsTheUserSays) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        data().moveFirst();
        fill("txtMake", "TYPED");
        SecondCopy(path, cars, {"Stock", Is::Equal, "A"}).change("Stock", "Z");
        expectMessage(StartsWith("Another user has deleted the record A or changed its key since it was shown here."),
                      "CARS");
        click("dtaCars.next");
        EXPECT_EQ(text("txtMake"), "TYPED");

        expectQuestion(HasSubstr("STORE YOUR CHANGES AS A NEW RECORD ?"), answer, "CARS");
        click("dtaCars.next");
        EXPECT_EQ(stored("Z")->text("Make"), "ALDER");
        EXPECT_EQ(stored("A").has_value(), answer == Answer::Yes);
        if (answer == Answer::Yes) {
            EXPECT_EQ(*stored("A"), Row(*stored("Z")).set("Stock", "A").set("Make", "TYPED"));
        }
        Database(path, cars).remove({"Stock", Is::Equal, "Z"});
        if (!stored("A")) Database(path, cars).insert(car("A").set("Make", "ALDER"));
        data().refresh();
    }
}

TEST_F(DataControlTest, ADeleteThatWouldHideAnotherUsersChangeIsRefusedOnceAndShowsIt) {
    SecondCopy(path, cars, {"Stock", Is::Equal, "A"}).change("Make", "OAK");
    const auto refusal = failureOf([] { data().remove(); });
    ASSERT_TRUE(refusal);
    EXPECT_THAT(refusal->description(),
                StartsWith("Another user has changed the record A since it was shown here: Make is now \"OAK\"."));
    EXPECT_EQ(text("txtMake"), "OAK");
    EXPECT_TRUE(data().remove());
    EXPECT_FALSE(stored("A"));
}

TEST_F(DataControlTest, ADeleteOfARowThatAnotherUserDeletedOrRekeyedDeletesNothingAndReadsTheRowsAgain) {
    const std::tuple<const char*, std::function<void()>, const char*> others[] = {
        {"gave it another key",
         [] {
             SecondCopy(path, cars, {"Stock", Is::Equal, "B"}).change("Stock", "Z");
         },
         "Z"},
        {"deleted it",
         [] {
             Database(path, cars).remove({"Stock", Is::Equal, "B"});
         },
         "A"},
        {"deleted it and stored another under its key",
         [] {
             Database(path, cars).remove({"Stock", Is::Equal, "B"});
             Database(path, cars).insert(car("B").set("Make", "BEECH"));
         },
         "A"},
    };
    for (const auto& [what, change, shownAfterwards] : others) {
        SCOPED_TRACE(what);
        Database(path, cars).removeAll();
        for (const char* stock : {"A", "C", "B"}) Database(path, cars).insert(car(stock));
        data().refresh();
        data().moveNext();
        change();
        const auto before = Database(path, cars).rows();

        const auto refusal = failureOf([] { data().remove(); });
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->description(),
                  "Another user has deleted the record B or changed its key since it was shown here.\rNothing has "
                  "been deleted, and the records have been read again.");
        EXPECT_EQ(Database(path, cars).rows(), before);
        EXPECT_EQ(text("txtStock"), shownAfterwards);
    }
}

TEST_F(DataControlTest, TypingThatWouldOverruleAnotherUserIsRefusedOnceAndThenKeptOrDroppedAsTheUserSays) {
    const auto otherUserStores = [](const char* make) {
        SecondCopy(path, cars, {"Stock", Is::Equal, "A"}).change("Make", make);
    };
    const std::tuple<Answer, const char*, int> answers[] = {{Answer::No, "THEIRS", 3}, {Answer::Yes, "MINE", 4}};
    for (const auto& [answer, kept, month] : answers) {
        const Value soldBefore = (*stored("A"))["Sold"];
        fill("txtMake", "MINE");
        fill("txtSold", std::to_string(month) + "/2/2003");
        otherUserStores("THEIRS");
        expectMessage(StartsWith("Another user has changed the record A since it was shown here: Make is now "
                                 "\"THEIRS\".\rNothing has been saved, and your changes are still on the screen."),
                      "CARS");
        click("dtaCars.next");
        EXPECT_EQ(text("txtMake"), "MINE");
        EXPECT_EQ((*stored("A"))["Sold"], soldBefore);

        expectQuestion(HasSubstr("Make is now \"THEIRS\".\r\rKEEP YOUR CHANGES ?"), answer, "CARS");
        closeWindow();
        EXPECT_EQ(front(), "") << "either answer lets the window close";
        EXPECT_EQ(stored("A")->text("Make"), kept);
        EXPECT_EQ((*stored("A"))["Sold"], Date(2003, month, 2)) << "the rest of the typing is stored either way";
        otherUserStores("ALDER");
        theWindow<frmCars>().show();
        settle();
    }

    fill("txtMake", "BACK");
    otherUserStores("THEIRS");
    expectMessage(HasSubstr("THEIRS"));
    click("dtaCars.next");
    fill("txtMake", "THEIRS");
    click("dtaCars.next");
    EXPECT_EQ(text("txtStock"), "B");
    EXPECT_EQ(stored("A")->text("Make"), "THEIRS");
}

TEST_F(DataControlTest, DeletingShowsTheNextRowElseTheLastElseNone) {
    data().moveNext();
    fill("txtSold", "NO DATE");
    for (const char* shown : {"C", "A", ""}) {
        EXPECT_TRUE(data().remove());
        EXPECT_EQ(text("txtStock"), shown);
    }
    EXPECT_FALSE(data().hasRow());
    click("dtaCars.last");
    EXPECT_TRUE(data().close());
    SoleAccess(path).compact();
}

TEST_F(DataControlTest, ReadOnlyTakesNoTypingAndWritesNothing) {
    data().setReadOnly(true);
    click("txtMake");
    type("X");
    EXPECT_EQ(text("txtMake"), "ALDER");
    EXPECT_TRUE(raises(ErrorCode::PermissionDenied, [] { data().remove(); }));

    control("txtMake").setText("BY CODE");
    data().setReadOnly(false);
    data().moveNext();
    EXPECT_EQ(stored("A")->text("Make"), "ALDER");

    // Each reason holds until it is lifted itself.
    data().setReadOnly(DataControl::ReadOnlyReason::NoFile, true);
    data().setReadOnly(false);
    EXPECT_TRUE(data().readOnly());
    EXPECT_TRUE(raises(ErrorCode::PermissionDenied, [] { data().addNew(); }));
    data().setReadOnly(DataControl::ReadOnlyReason::NoFile, false);
    EXPECT_TRUE(data().addNew());
}

}  // namespace
}  // namespace office
