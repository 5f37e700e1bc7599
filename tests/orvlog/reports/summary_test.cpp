#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class SummaryTest : public ReportTest {
protected:
    SummaryTest() : ReportTest(ReportKind::Summary) {}
};

TEST_F(SummaryTest, PrintsEveryFigureOfTheDealership) {
    logDeals({{"Term", "60"},
              {"FinRes", "600"},
              {"SrvRes", "400"},
              {"LifeRes", "90"},
              {"Pack", "300"},
              {"UnitPrft", "25.25"},
              {"PrftAmt1", "200"},
              {"PrftAmt2", "-50"}});
    logDeals({{"Term", "1"}, {"FinRes", "999"}, {"SrvRes", "500"}, {"SrvElig", "N"}, {"PrftAmt3", "-10"}});
    logDeals({{"NewUsed", "U"}, {"Term", "36"}, {"FinRes", "100.01"}, {"AHRes", "70"}, {"UnitPrft", "-25.25"}});
    logDeals({{"NewUsed", "U"}, {"LAHElig", "N"}, {"SrvRes", "-5"}});
    logDeals({{"NewUsed", "n"}, {"UnitPrft", "5000"}});
    logDeals({{"DateSold", "03/16/2024"}, {"UnitPrft", "5000"}});

    EXPECT_EQ(printedLines(), (Lines{
                                  "Mar 5, 2024   SAMPLE MOTORS",
                                  "",
                                  "                   S U M M A R Y   A N A L Y S I S",
                                  "                                                                   Page: 1",
                                  "                   From 01/01/1900 To 03/15/2024   New and Used",
                                  "",
                                  "        Totals          New      Used     Total        New      Used     Total",
                                  "              Sales        2         2         4",
                                  "           Financed        1         1         2     50.00%    50.00%    50.00%",
                                  "   Service Contract        2         0         2    200.00%     0.00%    66.67%",
                                  "        Credit Life        1         0         1     50.00%     0.00%    33.33%",
                                  "  Credit Disability        0         1         1      0.00%   100.00%    33.33%",
                                  "       Other Profit        1         0         1     50.00%     0.00%    25.00%",
                                  "",
                                  "",
                                  "                           Total F&I Income         F&I Income Per Retail Unit",
                                  "    Finance Reserve    600.00    100.01    700.01     300.00     50.01    175.00",
                                  "  Srv. Cnt. Reserve    900.00      0.00    900.00     900.00      0.00    300.00",
                                  "Credit Life Reserve     90.00      0.00     90.00      45.00      0.00     30.00",
                                  "        A&H Reserve      0.00     70.00     70.00       0.00     70.00     23.33",
                                  "       Other Profit    150.00      0.00    150.00      75.00      0.00     37.50",
                                  "         F&I Profit   1740.00    170.01   1910.01    1320.00    120.01    565.83",
                                  "",
                                  "",
                                  "                            Total Income               Total Income Per Unit",
                                  "          Total F&I   1740.00    170.01   1910.01     870.00     85.01    477.50",
                                  "         Total Pack    300.00      0.00    300.00     150.00      0.00     75.00",
                                  "Total Net Prft(Veh)     25.25    -25.25      0.00      12.63    -12.62      0.00",
                                  "       Total Profit   2065.25    144.76   2210.01    1032.63     72.39    552.50",
                                  "",
                              }));
}

TEST_F(SummaryTest, EachDealCountsOnceUnderItsOwnFirstName) {
    for (const char* names : {"", "/JONES", "SMITH", "SMITH JR", "SMITH/JONES", "SMITHERS"})
        logDeals({{"Salesman", names}});
    conditions.printBy = PrintBy::Salesperson;

    const Report report = build();
    std::vector<std::string> sales;
    for (const Group& group : report.groups) sales.push_back(group.salesperson + ":" + right(group.lines.at(0), 1));
    EXPECT_THAT(sales, ElementsAre("BLANK:2", "SMITH:2", "SMITH JR:1", "SMITHERS:1"));

    const Lines list = report.listLines();
    ASSERT_EQ(list.size(), 4 * 24 - 1);
    EXPECT_EQ(list[23], "");
    EXPECT_EQ(list[24], "SMITH (Salesman) " + std::string(63, '-'));

    const Lines file = printedLines();
    ASSERT_EQ(file.size(), 4 * 29 + 3 * 7 + 1);
    EXPECT_EQ(file[36], "Mar 5, 2024   SAMPLE MOTORS (SMITH)");
    EXPECT_THAT(file[39], EndsWith("Page: 2"));
}

TEST_F(SummaryTest, NoDealInTheRangeGivesOneBlockOfZeros) {
    logDeals({{"DateSold", "03/16/2024"}, {"Salesman", "SMITH"}});
    conditions.printBy = PrintBy::Salesperson;

    EXPECT_THAT(build().salespeople(), IsEmpty());
    EXPECT_THAT(listed(), AllOf(SizeIs(22), Not(Contains(ContainsRegex("[1-9]")))));
    EXPECT_THAT(print().pages, SizeIs(1));
}

}  // namespace
}  // namespace office::orvlog
