#include "tests/platform/database/sample_database.h"

namespace office {
namespace {

using testing::HasSubstr;
using DatabaseTest = SalesTest;

TEST_F(DatabaseTest, StoresEachTypeInAFormThatOtherToolsRead) {
    const Row full = sale("a1 ",
                          "\xC9"
                          "MILE O'\x80 ")
                         .set("Plate", "")
                         .set("Notes", "two\r\nlines")
                         .set("Price", -12345678.9012_money)
                         .set("Sold", Date(2004, 12, 5))
                         .set("Paid", true);
    add({full, sale("B2").set("Paid", false).set("Price", 0.1_money)});

    EXPECT_EQ(open().find(stockIs("A1")), full);
    EXPECT_EQ(OtherTool().run("SELECT * FROM Sales"),
              "a1 |\u00C9MILE O'\u20AC ||two\r\nlines|-12345678.9012|2004-12-05|1|B2|NULL|NULL|NULL|0.1|NULL|0|");
    EXPECT_EQ(OtherTool().run("PRAGMA journal_mode"), "delete|");
}

TEST(RowTest, ConvertsTextsToTheFieldsType) {
    const std::tuple<const char*, Value, Value, const char*> cases[] = {
        {"Sold", "3/5/2004", Date(2004, 3, 5), "03/05/2004"},
        {"Sold", "  ", Value(), ""},
        {"Price", "1,250.50", 1250.5_money, "1250.5"},
        {"Price", "0.00", 0_money, "0"},
        {"Price", "", Value(), ""},
        {"Buyer", "", "", ""},
        {"Buyer", Date(2004, 3, 5), "03/05/2004", "03/05/2004"},
    };
    for (const auto& [field, given, held, text] : cases) {
        EXPECT_EQ(Row(sales).set(field, given)[field], held) << given;
        EXPECT_EQ(held.text(), text);
    }
    for (const char* field : {"Sold", "Price", "Paid"})
        EXPECT_TRUE(raises(ErrorCode::TypeMismatch, [&] { Row(sales).set(field, "13/45/x"); })) << field;
}

TEST_F(DatabaseTest, RefusesRowsThatBreakTheDefinitionAndSaysWhy) {
    add({sale("A1").set("Plate", "XYZ")});
    const std::tuple<Row, ErrorCode, const char*> cases[] = {
        {sale("a1  "), ErrorCode::DuplicateKey, ": Stock in .\\SALES.MDB"},
        {sale("B2").set("Plate", "xyz "), ErrorCode::DuplicateKey, ": Plate in"},
        {sale(""), ErrorCode::ValueRefused, "Stock cannot be empty"},
        {Row(sales), ErrorCode::ValueRefused, "Stock is needed"},
        {sale("B2", "ELEVEN LONG"), ErrorCode::ValueRefused, "Buyer takes at most 10 characters"},
    };
    Database database = open();
    for (const auto& [row, code, reason] : cases) {
        const auto failure = failureOf([&, &row = row] { database.insert(row); });
        ASSERT_TRUE(failure) << reason;
        EXPECT_TRUE(failure->is(code)) << reason;
        EXPECT_THAT(failure->description(), HasSubstr(reason));
    }
    EXPECT_EQ(database.count(), 1);
}

TEST_F(DatabaseTest, SelectsAndOrdersWithoutRegardToCaseOrTrailingBlanks) {
    add({sale("e", "o'neil").set("Price", 9_money).set("Sold", "1/2/2005"),
         sale("D", "O'NEIL  ").set("Price", 10_money).set("Sold", "12/31/2004"),
         sale("c", "Adams").set("Price", -3_money), sale("B", ""), sale("a9"), sale("A10", "Zorn")});
    const std::pair<Selection, Texts> cases[] = {
        {{}, {"A10", "a9", "B", "c", "D", "e"}},
        {{.order = {{"Buyer"}}}, {"a9", "B", "c", "D", "e", "A10"}},
        {{.order = {{"Price", Direction::Descending}}}, {"D", "e", "c", "A10", "a9", "B"}},
        {{.where = {{"Buyer", Is::Equal, "O'Neil "}}, .fields = {"Stock"}}, {"D", "e"}},
        {{.where = {{"Buyer", Is::Greater, "o'neil"}}}, {"A10"}},
        {{.where = {{"Buyer", Is::Equal, "x' OR '1'='1"}}}, {}},
        {{.order = {{"Sold"}}, .where = {{"Sold", Is::Less, "1/3/2005"}}}, {"D", "e"}},
    };
    for (const auto& [selection, stocks] : cases) EXPECT_EQ(stocksOf(open(), selection), stocks);
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [] { open().rows({.order = {{"1; DROP TABLE Sales"}}}); }));
}

TEST_F(DatabaseTest, PurgesInPortionsAndSparesUndatedRows) {
    add({sale("A").set("Sold", "1/1/1999"), sale("B").set("Sold", "2/1/1999"), sale("C").set("Sold", "12/31/1999"),
         sale("D").set("Sold", "1/1/2000"), sale("E")});
    const Condition old = {"Sold", Is::Less, Date(2000, 1, 1)};
    Database database = open();
    EXPECT_EQ(database.count(old), 3);
    EXPECT_EQ(database.remove(old, 2), 2);
    EXPECT_EQ(database.remove(old, 2), 1);
    EXPECT_EQ(stocksOf(database), (Texts{"D", "E"}));
}

TEST_F(DatabaseTest, BatchKeepsGoodRowsBesideRefusedOnesAndNothingWhenItIsAbandoned) {
    Database database = open();
    database.batch([&] {
        for (const char* stock : {"A", "a", "", "B"}) failureOf([&] { database.insert(sale(stock)); });
    });
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] {
        database.batch([&] {
            database.removeAll();
            database.insert(sale("C"));
            throw RuntimeError(ErrorCode::Overflow);
        });
    }));
    EXPECT_EQ(stocksOf(open()), (Texts{"A", "B"}));
}

TEST_F(DatabaseTest, BatchOnAFullDiskStoresNothingEvenIfItsRowsFailuresAreIgnored) {
    add({sale("A")});
    Database database = open();
    const auto rows = bulkySales("B", 4000);
    const auto failure = failureOf([&] {
        const FullDisk disk(100'000);
        database.batch([&] {
            for (const Row& row : rows) failureOf([&] { database.insert(row); });
        });
    });
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->is(ErrorCode::DiskFull)) << failure->description();
    database.insert(sale("C"));
    EXPECT_EQ(stocksOf(open()), (Texts{"A", "C"}));
}

TEST_F(DatabaseTest, UpgradesAnOlderLayoutWithoutTouchingItsRows) {
    const Table older("Sales", {sales.field("Stock"), sales.field("Buyer")}, {{"Stock", IndexKind::Primary}});
    createDatabase("OLD.MDB", older);
    Database database("old.mdb", sales);
    database.insert(sale("A", "ADAMS"));
    EXPECT_TRUE(raises(ErrorCode::DatabaseFailure, [&] { database.rows(); }));

    EXPECT_FALSE(database.recreateIfEmpty());
    database.addMissingFields(sales.fields());
    EXPECT_EQ(database.rows(), std::vector{sale("A", "ADAMS")});
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [&] { database.insert(sale("B").set("Plate", "NINE LONG")); }));
}

TEST_F(DatabaseTest, OnlyATableOfOneOfOurOwnLayoutsIsUpgraded) {
    const Table own("Sales", sales.fields(), sales.indexes(), OwnLayouts{.addedLater = {"Sold", "Paid"}});
    const auto upgrade = [&] {
        Database database("OLD.MDB", own);
        if (!database.recreateIfEmpty()) database.addMissingFields({own.field("Sold"), own.field("Paid")});
    };
    replaceFile("OLD.MDB", "a file of another program");
    const std::string foreignFile = failureOf(upgrade)->description();

    const struct {
        const char* columns;
        bool ours;
    } cases[] = {
        {"Stock, Buyer, Plate, Notes, Price", true},
        {"STOCK, buyer, Plate, Notes, Price, Sold, Extra", true},
        {"Stock, Buyer, Plate, Notes, Sold, Paid", false},
        {"a, b", false},
    };
    for (const auto& [columns, ours] : cases) {
        for (const bool withRow : {true, false}) {
            SCOPED_TRACE(std::string(columns) + (withRow ? " with a row" : " without rows"));
            SoleAccess("OLD.MDB").remove();
            {
                OtherTool tool("OLD.MDB");
                tool.run("CREATE TABLE Sales (" + std::string(columns) + ")");
                std::string values = "'A'";
                for (const char character : std::string_view(columns)) values += character == ',' ? ", NULL" : "";
                if (withRow) tool.run("INSERT INTO Sales VALUES (" + values + ")");
            }
            const std::string before = readFile("OLD.MDB");

            const auto failure = failureOf(upgrade);
            if (!ours) {
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->description(), foreignFile);
                EXPECT_TRUE(readFile("OLD.MDB") == before);
                continue;
            }
            ASSERT_FALSE(failure) << failure->description();
            Database upgraded("OLD.MDB", sales);
            EXPECT_EQ(upgraded.count(), withRow ? 1 : 0);
            EXPECT_TRUE(upgraded.hasField("Paid"));
            // An empty table is made afresh.
            EXPECT_EQ(upgraded.hasField("Extra"), withRow && std::string_view(columns).ends_with("Extra"));
        }
    }
}

TEST_F(DatabaseTest, RecreatesAnEmptyTableUnderAnotherProgramThatHasItOpen) {
    OtherTool("OLD.MDB").run("CREATE TABLE Sales (Stock TEXT)");
    Database other("OLD.MDB", sales);
    EXPECT_EQ(other.count(), 0);

    EXPECT_TRUE(Database("OLD.MDB", sales).recreateIfEmpty());
    other.insert(sale("A", "ADAMS"));
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [&] { other.insert(sale("a")); }));
    EXPECT_EQ(Database("OLD.MDB", sales).rows(), std::vector{sale("A", "ADAMS")});
}

TEST_F(DatabaseTest, WritesToAnotherProductsTableAndReadsItsOddValues) {
    OtherTool tool("LOANS.MDB");
    tool.run(
        "CREATE TABLE loans (Id INTEGER PRIMARY KEY, number INTEGER UNIQUE, Due, Amount, Branch DEFAULT 'MAIN');"
        "INSERT INTO loans (number, Due, Amount) VALUES (7, '2004-03-05 10:30', 'n/a'), (8, '2004-02-31', 1e30)");
    const Table loans("Loans", {{"Number"}, {"Due", FieldType::Date}, {"Amount", FieldType::Money}},
                      {{"Number", IndexKind::Primary}});
    Database database("LOANS.MDB", loans);

    const auto rows = database.rows();
    EXPECT_EQ(rows.at(0)["Due"], Date(2004, 3, 5));
    EXPECT_EQ(rows.at(0)["Amount"], "n/a");
    EXPECT_EQ(rows.at(1)["Due"].date(), std::nullopt);
    EXPECT_TRUE(database.find({"Number", Is::Equal, "8"}));
    EXPECT_TRUE(raises(ErrorCode::DuplicateKey, [&] { database.insert(Row(loans).set("Number", "7")); }));
    database.insert(Row(loans).set("Number", "9"));
    EXPECT_EQ(tool.run("SELECT * FROM loans WHERE number = 9"), "3|9|NULL|NULL|MAIN|");
}

}  // namespace
}  // namespace office
