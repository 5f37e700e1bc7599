#include "veq/reports/stock_list.h"

#include "tests/veq/reports/report_test.h"
#include "veq/reports/sort_code.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StockListReport : public StockReportTest {
protected:
    static void stockRoadster() {
        stock("U", "U1",
              {{"Year", "2019"},
               {"Make", "Examplar"},
               {"Model", "Roadster"},
               {"Body", "2DR"},
               {"Color", "Teal"},
               {"NoCyl", "6"},
               {"SerialNo", "SERIAL00000000001"},
               {"Odom", "41200"},
               {"COMMENT", "One owner, garaged, new tyres"},
               {"DateIn", "1/2/05"},
               {"Price", "18995.50"},
               {"Invoice", "15200.25"}});
    }

    ReportPages list(const ListLayout& layout, std::string_view sortCode = standardSortCode) const {
        return StockList(openInventory(), request, CheckSortCode(sortCode).value(), layout);
    }
};

TEST_F(StockListReport, TheLongFormPutsTheInvoiceAndItsTotalBelowThePrice) {
    stockRoadster();
    stock("U", "U2", {{"Price", "CALL"}, {"Invoice", "-200.00"}});
    const Lines expected = {
        "    USED INVENTORY REPORT FOR Example Motors 03/15/2024",
        "",
        "  STOCK #         DESCRIPTION                                         PRICE",
        rule,
        "  U1       2019 Examplar   Roadster 2DR     Teal                       $18995.50",
        "  SERIAL00000000001  One owner, garaged, new tyres MLG=41200           $15200.25",
        "",
        "  U2                                                                       $0.00",
        "                      MLG=                                              -$200.00",
        "",
        "                                                            Total:     $18995.50",
        "                                                                       $15000.25",
    };
    EXPECT_EQ(linesOf(list({.CostFlg = true}).at(0)), expected);

    const Lines withoutInvoice = linesOf(list({}).at(0));
    EXPECT_EQ(withoutInvoice.at(5), expected[5].substr(0, 70));
    EXPECT_EQ(withoutInvoice.back(), expected[10]);
}

TEST_F(StockListReport, TheOneLineFormEndsWithTheChosenDetail) {
    stockRoadster();
    using enum OneLineChoice;
    const std::pair<OneLineChoice, std::string> cases[] = {
        {Serial, " SERIAL00000000001"},
        {Odometer, " MLG=41200"},
        {Color, " Teal"},
        {Cylinders, " 6 CYL"},
        {ColorOdometer, " Teal       MLG=41200"},
        {ColorCylinders, " Teal       6 CYL"},
        {CylindersOdometer, " 6 CYL   MLG=41200"},
        {Comment, " One owner, garaged, new t"},
        {CommentDateIn, " One owner, gar 01/02/2005"},
    };
    for (const auto& [choice, ending] : cases) {
        EXPECT_EQ(bodyOf(list({.OneLine = true, .choice = choice}).at(0)).at(0),
                  "  U1       2019 Examplar   Roadster 2DR    " + alignLeft(ending, 27) + " $18995.50");
    }

    const Lines withInvoice = linesOf(list({.CostFlg = true, .OneLine = true, .choice = CommentDateIn}).at(0));
    EXPECT_THAT(Lines(withInvoice.begin() + 2, withInvoice.end()),
                ElementsAre("  STOCK #         DESCRIPTION                               DATE-IN   INVOICE", rule,
                            "  U1       2019 Examplar   Roadster 2DR     One owner, gar 01/02/2005  $15200.25",
                            "                                                            Total:     $15200.25"));
}

TEST_F(StockListReport, APageHolds15Or48EntriesAndTheTotalStaysOnAFullOne) {
    stockMany("N", "N", 48, {{"Price", "1000.01"}});
    stockMany("U", "U", 49, {{"Price", "10.00"}});
    const auto lengths = [](const ReportPages& pages) {
        std::vector<std::size_t> counts;
        for (const ReportPage& page : pages) counts.push_back(bodyOf(page).size());
        return counts;
    };
    EXPECT_THAT(lengths(list({})), ElementsAre(45, 45, 45, 3 * 3 + 1, 45, 45, 45, 4 * 3 + 1));

    const ReportPages pages = list({.OneLine = true});
    ASSERT_THAT(lengths(pages), ElementsAre(48 + 1, 48, 1 + 1));
    EXPECT_EQ(trim(bodyOf(pages[0]).back()), "Total:     $48000.48");
    EXPECT_EQ(trim(bodyOf(pages[2]).back()), "Total:       $490.00");
    EXPECT_EQ(linesOf(pages[2]).front(), linesOf(pages[1]).front());
}

TEST_F(StockListReport, EachRunOfStatusesIsASectionOfItsOwn) {
    stock({}, "NULL");
    stock("D", "DEMO", {{"Price", "1.00"}});
    stock("N", "NEW", {{"Price", "1.00"}});
    stock("O", "OTHER");
    stock("R", "RENTAL");
    stock("U", "USED");
    int read = 0;
    request.onRecord = [&read] { ++read; };

    const std::pair<Statuses, Lines> cases[] = {
        {{}, {"OTHER: NULL DEMO Total:", "NEW: NEW Total:", "OTHER: OTHER RENTAL", "USED: USED"}},
        {{.newOnes = false, .usedOnes = false}, {"OTHER: NULL DEMO OTHER RENTAL Total:"}},
        {{.newOnes = false, .others = false}, {"USED: USED"}},
        {{false, false, false}, {}},
    };
    for (const auto& [statuses, expected] : cases) {
        request.statuses = statuses;
        EXPECT_EQ(outline(list({.OneLine = true})), expected);
        EXPECT_EQ(std::exchange(read, 0), 6);
    }
}

TEST_F(StockListReport, TheSortCodeOrdersWithinAStatusAndDatesGoByTheCalendar) {
    stock("U", "A", {{"Make", "Zed"}, {"DateIn", "01/05/2005"}});
    stock("U", "B", {{"Make", "able"}, {"DateIn", "12/31/2004"}});
    stock("U", "C", {{"Make", "Zed"}, {"DateIn", "SOON"}});
    stock("U", "D", {{"Make", "Able"}});
    stock("U", "E", {{"Make", "Zed"}, {"DateIn", "1/4/05"}});
    stock("N", "F", {{"Make", "Zed"}, {"DateIn", "06/01/2020"}});

    const std::pair<const char*, const char*> cases[] = {
        {"datein", "USED: C D B E A"},
        {"MAKE", "USED: B D A C E"},
        {" Make,  DateIn  ", "USED: D B C E A"},
        {"DateIn,Make", "USED: D C B E A"},
        {"Year,Model,Body,SerialNo,StkNbr,Make", "USED: A B C D E"},
    };
    for (const auto& [code, used] : cases)
        EXPECT_THAT(outline(list({.OneLine = true}, code)), ElementsAre("NEW: F", used));
}

TEST(SortCode, OnlyWholeNamesOfSortFieldsPass) {
    for (const char* code : {"", "  ", "Price", "Mod", "Make,", "Make,,Year", "Make ,Year", "Make DESC", "YEAR\\MAKE"})
        EXPECT_FALSE(CheckSortCode(code)) << code;
}

}  // namespace
}  // namespace office::veq
