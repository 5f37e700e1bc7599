#include "veq/records/entry_rules.h"

#include "tests/support/scratch_office.h"
#include "veq/records/costs.h"

namespace office::veq {
namespace {

constexpr int backspace = 8;

std::string taken(Entry entry, std::string_view keys) {
    std::string text;
    for (const unsigned char character : keys) {
        int key = character;
        const bool accepted = takesKey(entry, key);
        EXPECT_EQ(key, accepted ? character : 0);
        if (accepted) text += static_cast<char>(key);
    }
    return text;
}

TEST(EntryRules, EachKindOfBoxTakesItsOwnKeys) {
    const std::string keys = "\r \"*+,-./1Az{";
    const std::pair<Entry, std::string> cases[] = {
        {Entry::Text, "\r *+-./1Az"},   {Entry::Memo, "\r *+,-./1Az"},
        {Entry::StockNumber, "\r-1Az"}, {Entry::Year, "\r1"},
        {Entry::Date, "\r/1"},          {Entry::Money, "*+-.1"},
        {Entry::CostDate, "\r/1"},      {Entry::CostDescription, "\r *+-./1Az"},
        {Entry::CostAmount, " -.1"},
    };
    for (const auto& [entry, expected] : cases) EXPECT_EQ(taken(entry, keys), expected);

    EXPECT_EQ(statusKey('u'), 'U');
    for (const int key : {backspace, int{' '}, int{'N'}}) EXPECT_EQ(statusKey(key), key);
    for (const int key : {'1', '_', '{'}) EXPECT_EQ(statusKey(key), 0);
}

TEST(EntryRules, LeavingCompletesTheText) {
    const ScratchOffice inMarch2024;
    const struct {
        Entry entry;
        std::string typed, left;
        std::size_t messages = 0;
    } cases[] = {
        {Entry::Money, "1234.5", "1234.50"},
        {Entry::Money, "", "0.00"},
        {Entry::Money, "1.00496", "1.00"},
        {Entry::CostAmount, "1.00496", "1.01"},
        {Entry::Year, "", "2000"},
        {Entry::Year, "20", "2020"},
        {Entry::Date, "", ""},
        {Entry::Date, "1/5/99", "01/05/1999"},
        {Entry::Date, "010599", "", 1},
        {Entry::CostDate, "", " "},
        {Entry::CostDate, "2/30/99", "", 1},
        {Entry::CostDescription, "", " "},
        {Entry::Text, "", ""},
    };
    for (const auto& each : cases) {
        Messages messages;
        EXPECT_EQ(textOnLeaving(each.entry, each.typed, messages), each.left) << each.typed;
        EXPECT_EQ(messages.size(), each.messages) << each.typed;
    }
}

TEST(Costs, RollUpIntoTheInvoiceAndLoneDatesGo) {
    const VehicleCosts costs = rolledUp({
        .OrigAmt = "1000.00",
        .lines = {{"01/02/2024", "", "250.00"},
                  {"", "", "12.5"},
                  {"01/03/2024", " ", "0.00"},
                  {"01/04/2024", "Wash", "0.00"},
                  {}},
    });
    EXPECT_EQ(costs.Invoice, "1262.50");
    EXPECT_EQ(costs.CostDiff, "");
    const std::vector<CostLine> lines = {
        {"01/02/2024", "", "250.00"}, {"", "", "12.5"}, {" ", " ", "0.00"}, {"01/04/2024", "Wash", "0.00"}, {}};
    EXPECT_EQ(costs.lines, lines);
}

TEST(Costs, ALineInWhichNothingWasTypedGetsBackItsDate) {
    const std::string today = "03/15/2024";
    const struct {
        CostLine line;
        std::string kept;
    } cases[] = {
        {{today, "", "", ""}, ""},                             // proposed on entering, over Null
        {{today, " ", "0.00", " "}, " "},                      // over a blank
        {{today, "Tires", "100.00", ""}, ""},                  // a stored cost that was only looked at
        {{"01/02/2024", "", "", "01/02/2024"}, "01/02/2024"},  // a lone date that nobody typed stays
        {{today, "Tires", "", std::nullopt}, today},           // a line typed in keeps it by its description
        {{today, "", "100.00", std::nullopt}, today},          // or its amount
        {{today, "", "", std::nullopt}, " "},                  // and loses it when it holds nothing else
    };
    for (const auto& each : cases) {
        const VehicleCosts costs = rolledUp({.lines = {each.line}});
        EXPECT_EQ(costs.lines[0].date, each.kept) << each.line.description << "|" << each.line.amount;
    }

    // The original cost's date gets back an untyped one, and is never taken away.
    const std::pair<VehicleCosts, std::string> originals[] = {
        {{.OrigDate = today, .untypedOrigDate = ""}, ""},
        {{.OrigAmt = "4000", .OrigDate = today, .untypedOrigDate = ""}, ""},
        {{.OrigAmt = "4000", .OrigDate = today}, today},
        {{.OrigDate = today}, today},
    };
    for (const auto& [costs, kept] : originals) EXPECT_EQ(rolledUp(costs).OrigDate, kept) << costs.OrigAmt;
}

TEST(Costs, AnInvoiceWithoutAnyAmountEnteredStaysAsItIs) {
    const struct {
        std::string OrigAmt, firstAmount, lastAmount, Invoice, rolledUp;
    } cases[] = {
        {"", "", "", "", ""},
        {"", "", "", "1500.00", "1500.00"},
        {" ", "", "  ", "1500.00", "1500.00"},
        {"", "0.00", "", "1500.00", "0.00"},
        {"0", "", "", "1500.00", "0.00"},
        {"", "", "250", "", "250.00"},
    };
    for (const auto& each : cases) {
        VehicleCosts costs{.OrigAmt = each.OrigAmt, .Invoice = each.Invoice, .FullWhsl = "2000.00", .CostDiff = "7"};
        costs.lines = {{"01/02/2024", "", each.firstAmount}, {}, {"", "", each.lastAmount}};
        const VehicleCosts after = rolledUp(costs);
        EXPECT_EQ(after.Invoice, each.rolledUp) << each.OrigAmt << "|" << each.firstAmount << "|" << each.lastAmount;
        if (after.Invoice == each.Invoice) {
            EXPECT_EQ(after.CostDiff, "7");
        }
        // A date alone goes all the same.
        EXPECT_EQ(after.lines[0].date, " ");
    }
}

TEST(Costs, TheDifferenceFollowsOnlyAChangedInvoice) {
    VehicleCosts costs{.OrigAmt = "12000", .Invoice = "12000.00", .FullWhsl = "11500.00", .CostDiff = "7"};
    EXPECT_EQ(rolledUp(costs).CostDiff, "7");
    costs.Invoice = "9000.00";
    EXPECT_EQ(rolledUp(costs).CostDiff, "-500.00");
}

}  // namespace
}  // namespace office::veq
