#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class GrossSalesTest : public ReportTest {
protected:
    GrossSalesTest() : ReportTest(ReportKind::GrossSales) {}

    std::vector<std::string> listedStock() const {
        std::vector<std::string> numbers;
        for (const std::string& line : listed()) numbers.push_back(mid(line, 18, 3));
        return numbers;
    }

    /// Of each page: whose it is, how many lines follow its header, and whether it is ended.
    static std::vector<std::string> shapeOf(const PrintedReport& printed) {
        std::vector<std::string> shape;
        for (const Page& page : printed.pages) {
            const Lines lines = linesOf(page.text);
            shape.push_back(trim(after(lines[0], "MOTORS") + " " + std::to_string(lines.size() - 8)) +
                            (page.ends ? " end" : ""));
        }
        return shape;
    }
};

TEST_F(GrossSalesTest, SelectsByDateAndVehicleInDateOrder) {
    logDeals({{"DateSold", "03/15/2024"}});
    logDeals({{"DateSold", "03/01/2024"}, {"NewUsed", "U"}});
    logDeals({{"DateSold", "03/10/2023"}});
    logDeals({{"DateSold", "03/02/2024"}, {"NewUsed", Value()}});
    logDeals({{"DateSold", "03/16/2024"}});
    logDeals({{"DateSold", Value()}});

    const struct {
        const char* begin;
        const char* end;
        Vehicles vehicles;
        std::vector<std::string> stock;
    } cases[] = {
        {"03/01/2024", "03/15/2024", Vehicles::All, {"102", "104", "101"}},
        {"01/01/1900", "03/15/2024", Vehicles::New, {"103", "101"}},
        {"01/01/1900", "03/15/2024", Vehicles::Used, {"102"}},
        {"", "12/31/2023", Vehicles::All, {"106", "103"}},
        {"01/01/1900", "", Vehicles::All, {}},
    };
    for (const auto& [begin, end, vehicles, stock] : cases) {
        conditions = {.kind = ReportKind::GrossSales, .begin = begin, .end = end, .vehicles = vehicles};
        EXPECT_EQ(listedStock(), stock) << begin << " to " << end;
    }
}

TEST_F(GrossSalesTest, PrintsItsColumnsAcrossAPageEnd) {
    logDeals({}, 43);
    logDeals({{"ByLName", "FEATHERSTONE"},
              {"Year", "2024"},
              {"Make", "SAMPLECARS"},
              {"Model", "ROADSTER"},
              {"UnitPrft", "1200.00"},
              {"Pack", "300.00"}});

    const Lines file = printedLines();
    EXPECT_EQ(Lines(file.begin() + 49, file.end()),
              (Lines{
                  "03/01 ABLE       143      N                             0.00      0.00      0.00",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "Mar 5, 2024   SAMPLE MOTORS",
                  "",
                  "                   G R O S S    S A L E S    R E P O R T",
                  "                                                                   Page: 2",
                  "                   From 01/01/1900 To 03/15/2024   New and Used",
                  "",
                  "Date  Name       Vehicle Description                  Gross      Pack      Net",
                  "03/01 FEATHERSTO 144      N 2024 SAMPLECARS ROADST   1200.00    300.00   1500.00",
                  "                                             Total   1200.00    300.00   1500.00",
                  "",
              }));
}

TEST_F(GrossSalesTest, TheTotalsStayWithAFullLastPage) {
    logDeals({}, 43);
    EXPECT_THAT(shapeOf(print()), ElementsAre("44"));
}

TEST_F(GrossSalesTest, EachRunOfANameHasItsSubtotal) {
    logDeals({{"Salesman", "SMITH"}, {"UnitPrft", "10"}, {"Pack", "1"}}, 2);
    logDeals({{"Salesman", "SMITH JR"}, {"UnitPrft", "5"}});
    logDeals({{"Salesman", "SMITH/JONES"}});
    conditions.printBy = PrintBy::Salesperson;

    EXPECT_THAT(build().salespeople(), ElementsAre("SMITH", "SMITH JR", "SMITH"));
    EXPECT_THAT(listed(),
                ElementsAre("SMITH (Salesman)", _, _,
                            "                                         Sub Total     20.00      2.00     22.00", "",
                            "SMITH JR (Salesman)", _, EndsWith("Sub Total      5.00      0.00      5.00"), "",
                            "SMITH (Salesman)", _, _));
    EXPECT_EQ(build().totals, "    25.00      2.00     27.00");

    conditions.vehicles = Vehicles::Used;
    EXPECT_THAT(listed(), ElementsAre(EndsWith("Sub Total      0.00      0.00      0.00")));
}

TEST_F(GrossSalesTest, SalespeopleGetPagesOfTheirOwnAndNoTotals) {
    // With the subtotal and the empty line after it, ADAMS fills one page exactly.
    logDeals({{"Salesman", "ADAMS"}}, 41);
    logDeals({{"Salesman", "BROWN"}}, 45);
    logDeals({{"Salesman", "CLARK"}});
    conditions.printBy = PrintBy::Salesperson;

    EXPECT_THAT(shapeOf(print()), ElementsAre("(ADAMS) 43 end", "(BROWN) 43 end", "(BROWN) 4 end", "(CLARK) 2"));
    EXPECT_THAT(shapeOf(print("BROWN ")), ElementsAre("(BROWN) 43 end", "(BROWN) 4"));
    EXPECT_THAT(shapeOf(print("ADAMS")), ElementsAre("(ADAMS) 43 end"));
    EXPECT_THAT(shapeOf(print("NOBODY")), ElementsAre("(NOBODY) 0"));
}

}  // namespace
}  // namespace office::orvlog
