#include <cstdint>
#include <functional>
#include <limits>

#include "platform/database/sql.h"
#include "tests/platform/database/sample_database.h"

namespace office {
namespace {

class RecordsetTest : public SalesTest {
protected:
    RecordsetTest() { add({sale("C", "SMITH"), sale("A", "SMITH"), sale("D", "JONES"), sale("B", "YOUNG")}); }

    static std::string at(const Recordset& rows) {
        if (rows.hasRow()) return rows.row().text("Stock");
        return std::string(rows.bof() ? "BOF" : "") + (rows.eof() ? "EOF" : "");
    }

    static Texts walk(Recordset& rows) {
        Texts stocks;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) stocks.push_back(at(rows));
        return stocks;
    }
};

TEST_F(RecordsetTest, MovesStopAtBofAndEof) {
    Recordset rows = open().recordset();
    const std::pair<void (Recordset::*)(), const char*> moves[] = {
        {&Recordset::moveNext, "B"},       {&Recordset::moveFirst, "A"},  {&Recordset::movePrevious, "BOF"},
        {&Recordset::movePrevious, "BOF"}, {&Recordset::moveNext, "A"},   {&Recordset::moveLast, "D"},
        {&Recordset::moveNext, "EOF"},     {&Recordset::moveNext, "EOF"}, {&Recordset::movePrevious, "D"},
    };
    for (const auto& [move, place] : moves) {
        (rows.*move)();
        EXPECT_EQ(at(rows), place);
    }

    open().removeAll();
    for (const auto& [move, place] : moves) {
        rows.requery();
        (rows.*move)();
        EXPECT_EQ(at(rows), "BOFEOF");
    }
    EXPECT_TRUE(raises(ErrorCode::NoCurrentRecord, [&] { rows.row(); }));
    EXPECT_TRUE(raises(ErrorCode::NoCurrentRecord, [&] { rows.set("Buyer", "X"); }));
    EXPECT_TRUE(raises(ErrorCode::NoCurrentRecord, [&] { rows.remove(); }));
}

TEST_F(RecordsetTest, FindsGoByTheRecordsetsOrderAndStayPutWithoutAMatch) {
    Recordset rows = open().recordset({{"Buyer", Direction::Descending}});
    EXPECT_EQ(walk(rows), (Texts{"B", "A", "C", "D"}));

    const Condition smith = {"Buyer", Is::Equal, "smith "};
    const std::tuple<bool (Recordset::*)(const Condition&), Condition, bool, const char*> finds[] = {
        {&Recordset::findPrevious, smith, true, "C"},
        {&Recordset::findPrevious, smith, true, "A"},
        {&Recordset::findPrevious, smith, false, "A"},
        {&Recordset::findNext, smith, true, "C"},
        {&Recordset::findNext, smith, false, "C"},
        {&Recordset::findFirst, stockIs("Z"), false, "C"},
        {&Recordset::findFirst, {"Stock", Is::Greater, "A"}, true, "B"},
        {&Recordset::findNext, {"Stock", Is::Greater, "A"}, true, "C"},
        {&Recordset::findPrevious, {"Stock", Is::Less, "C"}, true, "A"},
    };
    for (const auto& [find, condition, matches, place] : finds) {
        EXPECT_EQ((rows.*find)(condition), matches);
        EXPECT_EQ(rows.noMatch(), !matches);
        EXPECT_EQ(at(rows), place);
    }
}

TEST_F(RecordsetTest, AddedAndRenamedRowsKeepTheirPlaceUntilTheRequery) {
    Recordset rows = open().recordset();
    rows.set("Stock", "x");
    rows.update();
    rows.addNew();
    rows.set("Stock", "0");
    rows.set("Buyer", "SMITH");
    rows.update();
    EXPECT_EQ(at(rows), "0");
    EXPECT_EQ(walk(rows), (Texts{"x", "B", "C", "D", "0"}));

    Texts smiths;
    const Condition smith = {"Buyer", Is::Equal, "SMITH"};
    for (rows.findFirst(smith); !rows.noMatch(); rows.findNext(smith)) smiths.push_back(at(rows));
    EXPECT_EQ(smiths, (Texts{"x", "C", "0"}));

    rows.requery();
    EXPECT_EQ(walk(rows), (Texts{"0", "B", "C", "D", "x"}));
}

TEST_F(RecordsetTest, ARefusedRowStaysPendingAndAMoveDropsIt) {
    Recordset rows = open().recordset();
    rows.addNew();
    rows.set("Stock", "b");
    rows.set("Buyer", "TYPED");
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [&] { rows.update(); }));
    EXPECT_TRUE(rows.isAdding());
    rows.set("Stock", "E");
    rows.update();
    EXPECT_EQ(open().find(stockIs("E")), sale("E", "TYPED"));

    rows.addNew();
    rows.set("Stock", "F");
    rows.moveFirst();
    rows.update();
    EXPECT_EQ(open().count(), 5);
    EXPECT_EQ(rows.recordCount(), 5);
}

TEST_F(RecordsetTest, DeletingLeavesNoCurrentRowUntilTheNextMove) {
    Recordset rows = open().recordset();
    rows.moveNext();
    rows.remove();
    EXPECT_EQ(at(rows), "");
    rows.moveNext();
    EXPECT_EQ(at(rows), "C");
    rows.movePrevious();
    EXPECT_EQ(at(rows), "A");
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(stocksOf(open()), (Texts{"A", "C", "D"}));
}

TEST_F(RecordsetTest, TwoUsersEditsOfDifferentFieldsBothSurvive) {
    Recordset mine = open().recordset();
    Recordset theirs = open().recordset();
    mine.set("Buyer", "BROWN");
    theirs.set("Plate", "XYZ");
    theirs.update();
    mine.update();
    EXPECT_EQ(open().find(stockIs("A")), sale("A", "BROWN").set("Plate", "XYZ"));
}

TEST_F(RecordsetTest, AnEditThatWouldOverruleAnotherUsersChangeOfAFieldWritesNothing) {
    // Buyer was SMITH when this user read the row, and is changed to BROWN with a note.
    const std::tuple<const char*, std::optional<ErrorCode>, const char*> theirChanges[] = {
        {"UPDATE Sales SET Plate = 'XYZ'", std::nullopt, "BROWN|XYZ|MINE|"},
        {"UPDATE Sales SET Buyer = 'BROWN'", std::nullopt, "BROWN|NULL|MINE|"},
        {"UPDATE Sales SET Buyer = 'GREEN', Plate = 'XYZ'", ErrorCode::WriteConflict, "GREEN|XYZ|NULL|"},
        {"UPDATE Sales SET Buyer = NULL", ErrorCode::WriteConflict, "NULL|NULL|NULL|"},
        {"UPDATE Sales SET Buyer = 'smith '", ErrorCode::WriteConflict, "smith |NULL|NULL|"},
        {"DELETE FROM Sales", ErrorCode::RecordDeleted, ""},
    };
    for (const auto& [theirs, refusal, stored] : theirChanges) {
        open().removeAll();
        add({sale("A", "SMITH")});
        Recordset mine = open().recordset();
        mine.set("Buyer", "BROWN");
        mine.set("Notes", "MINE");
        OtherTool other;
        other.run(theirs);

        const auto failure = failureOf([&] { mine.update(); });
        EXPECT_EQ(failure ? std::optional(static_cast<ErrorCode>(failure->number())) : std::nullopt, refusal) << theirs;
        EXPECT_EQ(other.run("SELECT Buyer, Plate, Notes FROM Sales"), stored) << theirs;
        if (failure) {
            EXPECT_EQ(mine.row()["Buyer"], "BROWN") << "the edit stays pending";
        }
    }
    add({sale("A", "GREEN")});
    const auto refusal = failureOf([] { open().update(sale("A", "SMITH"), sale("A", "BROWN")); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->description(),
              "Another user has changed this record since it was read: Buyer of A in .\\SALES.MDB");
}

TEST_F(RecordsetTest, ADerivedFieldIsWorkedOutFromTheRowAsStoredAndDisputesNothing) {
    // The notes sum up buyer and plate, as a window would work them out.
    const Derivation summary{
        {"Notes"}, {"Buyer", "Plate"}, [](Row& row) { row.set("Notes", row.text("Buyer") + "/" + row.text("Plate")); }};
    Recordset mine = open().recordset();
    Recordset theirs = open().recordset();
    for (Recordset* rows : {&mine, &theirs}) rows->deriveWith(summary);
    theirs.set("Plate", "XYZ");
    theirs.set("Notes", "SMITH/XYZ");
    theirs.update();
    mine.set("Buyer", "BROWN");
    mine.update();
    EXPECT_EQ(OtherTool().run("SELECT Buyer, Plate, Notes FROM Sales WHERE Stock = 'A'"), "BROWN|XYZ|BROWN/XYZ|");
    EXPECT_EQ(mine.row(), *open().find(stockIs("A"))) << "the row as stored is current";

    // Whoever changed an input, and whatever this user's own figure came to.
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE Sales SET Notes = 'AS TYPED' WHERE Stock = 'A'", "AS TYPED"},
        {"UPDATE Sales SET Plate = 'ABC' WHERE Stock = 'A'", "BROWN/ABC"},
    };
    for (const auto& [theirChange, notes] : cases) {
        mine.reread();
        OtherTool().run(theirChange);
        mine.set("Paid", true);
        mine.update();
        EXPECT_EQ(open().find(stockIs("A"))->text("Notes"), notes) << theirChange;
        OtherTool().run("UPDATE Sales SET Paid = NULL");
    }
}

TEST_F(RecordsetTest, ADeleteOfARowThatAnotherUserChangedSinceItWasReadDeletesNothingUntilItIsReadAgain) {
    Recordset mine = open().recordset();
    OtherTool().run("UPDATE Sales SET Plate = 'XYZ' WHERE Stock = 'A'");
    const auto refusal = failureOf([&] { mine.remove(); });
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->is(ErrorCode::WriteConflict));
    EXPECT_THAT(refusal->description(), testing::HasSubstr("Plate of A"));
    EXPECT_EQ(open().count(), 4);
    mine.reread();
    mine.remove();
    EXPECT_EQ(stocksOf(open()), (Texts{"B", "C", "D"}));
}

TEST_F(RecordsetTest, ARowReadAgainTakesInTheOtherUsersValuesAndThenTakesTheEdit) {
    Recordset mine = open().recordset();
    mine.set("Buyer", "BROWN");
    OtherTool().run("UPDATE Sales SET Buyer = 'GREEN', Plate = 'XYZ' WHERE Stock = 'A'");
    EXPECT_TRUE(raises(ErrorCode::WriteConflict, [&] { mine.update(); }));
    mine.reread();
    EXPECT_EQ(mine.row(), sale("A", "GREEN").set("Plate", "XYZ"));
    mine.set("Buyer", "BROWN");
    mine.update();
    EXPECT_EQ(open().find(stockIs("A")), sale("A", "BROWN").set("Plate", "XYZ"));

    OtherTool().run("DELETE FROM Sales WHERE Stock = 'A'");
    mine.reread();
    EXPECT_FALSE(mine.hasRow());
    mine.moveNext();
    EXPECT_EQ(at(mine), "B");
}

TEST_F(RecordsetTest, AnEditOfARowThatAnotherUserDeletedLandsOnNoOtherRow) {
    Recordset rows = open().recordset();
    rows.findFirst(stockIs("B"));
    // B was stored last, so SQLite gives its row number to E.
    open().remove(stockIs("B"));
    open().remove(stockIs("C"));
    add({sale("E", "EVANS")});

    rows.set("Buyer", "BROWN");
    EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.update(); }));
    EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.remove(); }));
    EXPECT_EQ(open().find(stockIs("E")), sale("E", "EVANS"));
    EXPECT_EQ(walk(rows), (Texts{"A", "D"}));
}

TEST_F(RecordsetTest, ARowThatHasTakenTheKeyOfTheOneReadCountsAsThatOneDeletedWhoeverStoredIt) {
    // Our own table; the sample table stands for another product's, which numbers its rows itself.
    static const Table own("Sales", sales.fields(), sales.indexes(), OwnLayouts{});
    const auto ownSale = [](const char* stock, const char* buyer) {
        return Row(own).set("Stock", stock).set("Buyer", buyer);
    };
    const std::tuple<const char*, std::function<void(Database&)>, const char*> others[] = {
        {"deleted B, the last row stored, and stored another B",
         [&](Database& other) {
             other.remove(stockIs("B"));
             other.insert(ownSale("B", "BAKER"));
         },
         "A"},
        {"gave B's key to another row",
         [&](Database& other) {
             other.update(ownSale("B", "YOUNG"), ownSale("Z", "YOUNG"));
             other.update(ownSale("D", "JONES"), ownSale("B", "JONES"));
         },
         "Z"},
        {"deleted B, and another tool stored another B",
         [&](Database& other) {
             other.remove(stockIs("B"));
             OtherTool().run("INSERT INTO Sales (Stock, Buyer) VALUES ('B', 'BAKER')");
         },
         "A"},
    };
    for (const auto& [what, change, shownAfterwards] : others) {
        SCOPED_TRACE(what);
        Database mine(salesPath, own);
        mine.removeAll();
        for (const char* stock : {"A", "D", "B"}) mine.insert(ownSale(stock, stock[0] == 'B' ? "YOUNG" : "JONES"));
        Recordset rows = mine.recordset();
        rows.findFirst(stockIs("B"));
        Database other(salesPath, own);
        change(other);
        const Row stranger = other.find(stockIs("B")).value();

        rows.set("Plate", "MINE");
        EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.update(); }));
        rows.cancelUpdate();
        EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.remove(); }));
        EXPECT_EQ(other.find(stockIs("B")), stranger);

        rows.requeryStayingOnRow();
        EXPECT_EQ(at(rows), shownAfterwards) << "the row read, wherever it is now";
    }
}

TEST_F(RecordsetTest, AFindThatMeetsTheRowShownReplacedLeavesItGone) {
    static const Table own("Sales", sales.fields(), sales.indexes(), OwnLayouts{});
    Database mine(salesPath, own);
    Recordset rows = mine.recordset();
    rows.findFirst(stockIs("B"));
    Database other(salesPath, own);
    other.remove(stockIs("B"));
    other.insert(Row(own).set("Stock", "B").set("Buyer", "BAKER"));

    EXPECT_FALSE(rows.findFirst(stockIs("B")));
    EXPECT_EQ(at(rows), "B");
    rows.set("Plate", "MINE");
    EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.update(); }));
    rows.cancelUpdate();
    EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.remove(); }));
    EXPECT_EQ(other.find(stockIs("B")), Row(own).set("Stock", "B").set("Buyer", "BAKER"));
}

TEST_F(RecordsetTest, NearTheTopOurRowsTakeUnusedNumbersAtRandomAndNeverOnePastTheHighest) {
    static const Table own("Sales", sales.fields(), sales.indexes(), OwnLayouts{});
    const auto numberOf = [](const char* stock) {
        const std::string number =
            OtherTool().run("SELECT rowid FROM Sales WHERE Stock = '" + std::string(stock) + "'");
        return std::stoll(number.substr(0, number.size() - 1));
    };
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // No stride fits past the first; past the last, SQLite too takes numbers at random.
    for (const std::int64_t highest : {top - (std::int64_t{1} << 32) + 1, top - 1, top}) {
        SCOPED_TRACE(highest);
        Database mine(salesPath, own);
        mine.removeAll();
        OtherTool().run("INSERT INTO Sales (rowid, Stock) VALUES (" + std::to_string(highest) + ", 'Z')");
        for (int storedAgain = 0; storedAgain < 10; ++storedAgain) {
            mine.insert(Row(own).set("Stock", "B"));
            const std::int64_t number = numberOf("B");
            EXPECT_NE(number, highest);
            EXPECT_NE(number - 1, highest);
            Recordset rows = mine.recordset();
            rows.findFirst(stockIs("B"));

            Database other(salesPath, own);
            other.remove(stockIs("B"));
            other.insert(Row(own).set("Stock", "B").set("Buyer", "BAKER"));
            EXPECT_NE(numberOf("B"), number);
            rows.set("Plate", "MINE");
            EXPECT_TRUE(raises(ErrorCode::RecordDeleted, [&] { rows.update(); }));
            EXPECT_EQ(other.find(stockIs("B")), Row(own).set("Stock", "B").set("Buyer", "BAKER"));
            other.remove(stockIs("B"));
        }
        EXPECT_EQ(numberOf("Z"), highest);
    }
}

TEST_F(RecordsetTest, FindsAmongManyMatchesTakeTheNearestToo) {
    add(bulkySales("K", 1000));
    Recordset rows = open().recordset();
    const Condition bulk = {"Buyer", Is::Equal, "BULK"};
    rows.findFirst(stockIs("K500"));
    rows.findPrevious(bulk);
    EXPECT_EQ(at(rows), "K50");
    rows.findNext(bulk);
    EXPECT_EQ(at(rows), "K500");

    rows.set("Stock", "E");
    rows.update();
    rows.findFirst(bulk);
    EXPECT_EQ(at(rows), "K0");
}

TEST_F(RecordsetTest, FindsByAnIndexedFieldAndTheTablesOrderNeedNoScanOrSort) {
    const auto plan = [](const std::string& tail) {
        return OtherTool().run("EXPLAIN QUERY PLAN " + sql::select(sales, sql::key(sales)) + tail);
    };
    for (const Condition& where : {stockIs("A"), {"Plate", Is::Greater, "A"}, {"Buyer", Is::Equal, "A"}})
        EXPECT_THAT(plan(sql::where(sales, where)),
                    testing::ContainsRegex("SEARCH Sales USING .*INDEX " + where.field));
    EXPECT_THAT(plan(sql::orderBy(sales, {})), testing::EndsWith("INDEX Stock|"));
}

}  // namespace
}  // namespace office
