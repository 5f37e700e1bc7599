#include "kesta/posting/inventory_link.h"

#include "tests/kesta/posting/finished_deal.h"
#include "tests/support/scratch_office.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

class InventoryLinkTest : public testing::Test {
protected:
    InventoryLinkTest() { createWithFolder(inventoryFile, veq::inventoryTable()); }

    static Database inventory() { return veq::openInventory(inventoryFile); }
    static void stock(std::initializer_list<const char*> numbers) {
        for (const char* number : numbers) inventory().insert(Row(veq::inventoryTable()).set("StkNbr", number));
    }

    ScratchOffice office;
    Deal deal = finishedDeal();
};

TEST_F(InventoryLinkTest, FindsTheStockNumberElseTheNextElseTheFirst) {
    EXPECT_EQ(findStockNumber("B2"), std::nullopt);
    stock({"C3", "A1", "B2", "B'9"});
    const std::pair<const char*, const char*> cases[] = {
        {"B2", "B2"}, {"b2  ", "B2"}, {"B3", "C3"}, {"b'9", "B'9"}, {"Z", "A1"}};
    for (const auto& [wanted, found] : cases) EXPECT_EQ(findStockNumber(wanted), found) << wanted;
}

TEST_F(InventoryLinkTest, StepsAlsoFromAVehicleThatHasGoneAndStopsAtTheEnds) {
    EXPECT_FALSE(stepStockNumber("B2", Direction::Ascending));
    stock({"C3", "A1", "B2"});
    const struct {
        const char* from;
        Direction direction;
        const char* reached;
        bool atEnd;
    } cases[] = {
        {"B2", Direction::Ascending, "C3", false},  {"B2", Direction::Descending, "A1", false},
        {"C3", Direction::Ascending, "C3", true},   {"A1", Direction::Descending, "A1", true},
        {"B5", Direction::Descending, "B2", false}, {"D4", Direction::Ascending, "C3", true},
    };
    for (const auto& [from, direction, reached, atEnd] : cases) {
        const StockStep step = stepStockNumber(from, direction).value();
        EXPECT_EQ(step.stockNumber, reached) << from;
        EXPECT_EQ(step.atEnd, atEnd) << from;
    }
}

TEST_F(InventoryLinkTest, ATradeBecomesAUsedVehicle) {
    ASSERT_EQ(addTrade(deal, {&Deal::Trd1, "6995", "5200.5"}), std::nullopt);
    const FieldTexts expected = {
        {"Status", "U"},
        {"StkNbr", "T100"},
        {"Year", "2015"},
        {"Make", "COMET"},
        {"Model", "TRAIL"},
        {"Body", "PICKUP"},
        {"Color", "RED"},
        {"NoCyl", "8"},
        {"SerialNo", "TRADESERIAL0000019"},
        {"Odom", "88000"},
        {"License", "OLD 1"},
        {"LicST", "KY"},
        {"LicExp", "01/31/2025"},
        {"Price", "6995"},
        {"Invoice", "5200.5"},
        {"COMMENT", "CLEAN"},
        {"CoachNbr", "COACH 7"},
        {"Discription", "ONE\r\nTWO"},
        {"DateIn", "03/15/2024"},
        {"OrigDate", "03/15/2024"},
        {"OrigAmt", "5200.5"},
    };
    EXPECT_EQ(textsOf(inventory().rows().at(0)), expected);
}

TEST_F(InventoryLinkTest, TheSecondTradeNamesTheBuyerAsFarAsTheColumnGoes) {
    deal.By.LName = "SAMPLEWORTH";
    ASSERT_EQ(addTrade(deal, {&Deal::Trd2}), std::nullopt);
    EXPECT_EQ(inventory().rows().at(0).text("PurFrom"), "ALEXANDRA Q SAMPLEWO");
}

TEST_F(InventoryLinkTest, RefusedTradesAddNothing) {
    stock({"t100 "});
    EXPECT_EQ(addTrade(deal, {&Deal::Trd1}), "Duplicate Stock #'s not allowed.\r\rVehicle not posted!");
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [&] { (void)addTrade(deal, {&Deal::Trd2, "12345678901"}); }));
    deal.Trd2.StkNbr = "  ";
    EXPECT_EQ(addTrade(deal, {&Deal::Trd2}), "NO TRADE INFO TO POST");
    EXPECT_EQ(inventory().count(), 1);
}

TEST_F(InventoryLinkTest, OnlyTheFirstSaleTakesPricesAndOnlySalesTheStatus) {
    ASSERT_EQ(addTrade(deal, {&Deal::Trd1, "12500 FIRM", "ASK"}), std::nullopt);
    for (const auto slot : {&Deal::Sale1, &Deal::Sale2, &Deal::Trd1, &Deal::Trd2}) {
        Deal taker;
        taker.Recap.Invoice = taker.LseRecap.Invoice = taker.CashPrice = taker.CapCost = 1_money;
        (taker.*slot).LienHldr = "KEPT";

        Deal expected = taker;
        expected.*slot = deal.Trd1;
        (expected.*slot).LienHldr = "KEPT";
        if (slot == &Deal::Sale1 || slot == &Deal::Sale2) (expected.*slot).Status = "U";
        if (slot == &Deal::Sale1) {
            expected.CashPrice = expected.CapCost = 12500_money;
            expected.Recap.Invoice = expected.LseRecap.Invoice = 0_money;
        }

        takeVehicle("T100", taker, slot);
        EXPECT_TRUE(taker == expected);
    }
}

}  // namespace
}  // namespace office::kesta
