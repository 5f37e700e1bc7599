#include "veq/reports/stock_card.h"

#include <gmock/gmock.h>

#include "platform/runtime/text.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

const std::string esc(1, 27);

std::string times(int count, const std::string& text) {
    return join(std::vector(count, text), "");
}

/// A row after so many empty lines.
std::string row(int emptyLines, const std::string& text) {
    return times(emptyLines, lineEnd) + text + lineEnd;
}

TEST(StockCard, EveryRowStandsAtItsFeedAndItsColumns) {
    Row vehicle(inventoryTable());
    vehicle.set("StkNbr", "U1")
        .set("Year", "2019")
        .set("Model", "GT  ")
        .set("Color", "Teal")
        .set("SerialNo", "SERIAL01");
    vehicle.set("DateIn", "01/02/2024").set("PurFrom", "Sample Auction").set("IgnKey", "K100").set("DckKey", "K200");
    vehicle.set("MarkUp", "495.5").set("Engine", "V6").set("Trans", "AUTO").set("Air", "YES").set("Trim", "Tan");
    vehicle.set("Add1", "Sunroof\r\nHitch").set("Add2", std::string(240, 'a') + std::string(30, 'z') + "LOST");

    std::string card = row(0, esc + "3\x01") + row(0, "\x12") + row(0, esc + "I3") + row(0, esc + "8");
    card += row(3, times(45, esc + "]"));
    card += row(0, "01/02/2024   Sample Auction          SERIAL01");
    card += row(67, blanks(43) + "K100   K200") + row(62, blanks(46));
    card += row(62, blanks(29) + "M/U" + blanks(14) + " 495.50" + esc + ":") + row(35, "");
    card += row(35, "Sunroof,\nHitch" + blanks(21) + std::string(30, 'a'));
    card += times(7, row(35, blanks(35) + std::string(30, 'a'))) + row(35, blanks(35) + std::string(30, 'z'));
    card += row(35, blanks(42) + esc + ":");
    card += row(84, "             2019 GT V6      AUTO   YES Teal       Tan      U1\x12");
    card += row(0, esc + "3$") + row(0, esc + "9") + row(0, esc + "I0");
    EXPECT_EQ(stockCard(vehicle), card);
}

TEST(StockCard, NoMarkUpLeavesOnlyTheRowsControlCode) {
    for (const char* markUp : {"", "0.00", "-50.00"}) {
        EXPECT_THAT(stockCard(Row(inventoryTable()).set("MarkUp", markUp)),
                    testing::HasSubstr(row(62, blanks(46)) + row(62, esc + ":")));
    }
}

}  // namespace
}  // namespace office::veq
