#include "veq/exchange/book_values.h"

#include <map>

#include "tests/veq/exchange/exchange_test.h"

namespace office::veq {
namespace {

using testing::HasSubstr;

/// Texts by their column, counted from 1; the line has at least 23.
std::string line(const std::map<std::size_t, std::string>& texts) {
    std::vector<std::string> columns(std::max<std::size_t>(23, texts.rbegin()->first));
    for (const auto& [column, text] : texts) columns[column - 1] = text;
    return join(columns, ",") + "\r\n";
}

class BookValues : public ExchangeTest {
protected:
    BookValues() { makeRoomForKarPower(); }

    void import(const std::string& lines) {
        replaceFile(karPowerFile, "Stock,Date,Year\r\n" + lines);
        Database inventory = openInventory();
        ImportBluebook(inventory, unwatched);
    }
};

TEST_F(BookValues, ANewVehicleIsAddedAsUsed) {
    import(
        "o'k123456789,3/5/2004,1998,Examplar Motors,Hauler 1500 Ext Cab,V8 5.7 Liter,Automatic,Dark green,x,45210,"
        "1xmpl00000000001,sample1,x,12995,10250.5,,,,,,,,9500,,,,,,,,,,x,x,Air Conditioning,x,x,Power "
        "Steering,x,x,,x,x,"
        "Last\r\n");
    expectStored("O'K12345", {{"Status", "U"},
                              {"StkNbr", "O'K12345"},
                              {"DateIn", "03/05/2004"},
                              {"OrigDate", "03/05/2004"},
                              {"Year", "1998"},
                              {"Make", "EXAMPLAR M"},
                              {"Model", "HAULER"},
                              {"Body", "CAB"},
                              {"NoCyl", "8"},
                              {"Engine", "5.7 Liter"},
                              {"Trans", "AUTOMATIC"},
                              {"Color", "DARK GREEN"},
                              {"Odom", "45210"},
                              {"SerialNo", "1xmpl00000000001"},
                              {"License", "SAMPLE1"},
                              {"Price", "12995.00"},
                              {"Invoice", "10250.50"},
                              {"OrigAmt", "10250.50"},
                              {"FullWhsl", "9500.00"},
                              {"CostDiff", "-750.5"},
                              {"Discription", "Air Conditioning, Power Steering, "}});
}

TEST_F(BookValues, YearsModelsAndEnginesAreSplitByTheirRules) {
    import(line({{1, "A"},
                 {3, "2023"},
                 {5, "Pickup H150 Styleside"},
                 { 6,
                   "V12 6.0 Liter" }}) +
           line({{1, "B"},
                 {3, "05"},
                 {5, "Continental"},
                 { 6,
                   "4 2.0 Liter" }}) +
           line({{1, "C"},
                 {3, "23"},
                 {5, "Pickup Short"},
                 { 6,
                   "Rotary 1.3 Liter" }}) +
           line({{1, "D"},
                 { 6,
                   " " }}));
    expectStored("A", {{"Year", "2023"}, {"Model", "H150"}, {"Body", "STYLESI"}, {"NoCyl", "12"}});
    expectStored("B", {{"Year", "2005"}, {"Model", "CONTINEN"}, {"Body", blanks(7)}, {"NoCyl", "4"}});
    expectStored("C", {{"Year", "2023"}, {"Model", "PICKUP"}, {"NoCyl", ""}, {"Engine", "1.3 Liter"}});
    expectStored("D", {{"NoCyl", ""}, {"Engine", ""}, {"DateIn", ""}, {"FullWhsl", "0.00"}, {"Discription", ""}});
}

TEST_F(BookValues, AVehicleInStockGetsOnlyItsNewValue) {
    stock("K1", {{"Status", "N"}, {"Make", "Kept"}, {"Invoice", "10250.00"}});
    import(line({{1, "k1 "}, {4, "Changed"}, {15, "1"}, { 23, "9500" }}));
    EXPECT_EQ(openInventory().count(), 1u);
    expectStored(
        "K1",
        {{"Status", "N"}, {"Make", "Kept"}, {"Invoice", "10250.00"}, {"FullWhsl", "9500.00"}, {"CostDiff", "-750"}});
}

TEST_F(BookValues, ABadLineIsNamedAndTheLinesBeforeItStaySaved) {
    const std::string oneCommaShort = "B" + std::string(21, ',') + "\r\n";
    for (const std::string& bad : {oneCommaShort, std::string("\r\n"), line({{1, "B"}, {6, "V8"}}), line({{1, ""}})}) {
        openInventory().removeAll();
        const auto failure = failureOf([&] { import(line({{ 1, "A" }}) + bad + line({{ 1, "C" }})); });
        ASSERT_TRUE(failure) << bad;
        EXPECT_THAT(failure->description(), HasSubstr("line 3"));
        EXPECT_EQ(openInventory().count(), 1u);
    }
}

}  // namespace
}  // namespace office::veq
