#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class KSLogTest : public ReportTest {
protected:
    KSLogTest() : ReportTest(ReportKind::KSLog) {}
};

TEST_F(KSLogTest, PrintsItsColumnsAcrossAPageEnd) {
    logDeals({{"FinRes", "1"}}, 43);
    logDeals({{"ByLName", "FEATHERSTONE"},
              {"Year", "2024"},
              {"Make", "SAMPLE    "},
              {"Model", "ROADSTER"},
              {"FinanceSrc", "BNK"},
              {"Term", "60"},
              {"APR", "7.9"},
              {"FinRes", "450"},
              {"SrvRes", "300"},
              {"LifeRes", "120.50"},
              {"AHRes", "210.75"},
              {"PrftAmt1", "100"},
              {"PrftAmt2", "50"},
              {"PrftAmt3", "25"}});
    conditions.vehicles = Vehicles::New;

    const Lines list = listed();
    EXPECT_THAT(
        Lines(list.begin() + 3 * 43, list.end()),
        ElementsAre("03/01 FEATHERSTONE    144      N 2024 SAMPLE ROADSTER     BNK",
                    "             60  7.90000    450.00    300.00    120.50    210.75    175.00   1256.25", ""));

    const Lines file = printedLines();
    EXPECT_EQ(Lines(file.begin() + 6 + 43, file.end()),
              (Lines{
                  "",
                  "",
                  "",
                  "Mar 5, 2024   SAMPLE MOTORS  F & I    L O G",
                  "",
                  "       F&I MGR ALL           From 01/01/1900 To 03/15/2024   N"
                  "ew                                                  Page: 2",
                  "",
                  "                                                         Fin. "
                  "               Fin.    Srv. Cnt.  Credit               Other      Deal",
                  "Date  Name            Stock #  Vehicle Description       Src. "
                  "Term APR      Reserve   Reserve    Life   Disability  Profit     Total",
                  "03/01 FEATHERSTONE    144      N 2024 SAMPLE ROADSTER     BNK "
                  " 60  7.90000    450.00    300.00    120.50    210.75    175.00   1256.25",
                  "                                                              "
                  "      Total     493.00    300.00    120.50    210.75    175.00   1299.25",
                  "",
              }));
}

TEST_F(KSLogTest, TheManagerMustMatchExactly) {
    logDeals({{"KSMgr", "AB "}}, 3);
    logDeals({{"KSMgr", "all"}}, 2);
    logDeals({});
    const std::pair<const char*, std::size_t> cases[] = {{"ALL", 6}, {"AB", 3},  {"ab", 0},
                                                         {" AB", 0}, {"all", 2}, {" ", 1}};
    for (const auto& [manager, deals] : cases) {
        conditions.manager = manager;
        EXPECT_THAT(listed(), SizeIs(3 * deals)) << manager;
    }
}

TEST_F(KSLogTest, TheSalespersonOnlyOrdersTheDealsOfADay) {
    logDeals({{"Salesman", "CLARK"}});
    logDeals({{"Salesman", "ADAMS"}, {"DateSold", "03/02/2024"}});
    logDeals({{"Salesman", "BROWN"}});
    conditions.printBy = PrintBy::Salesperson;

    const Lines file = printedLines();
    EXPECT_THAT(Lines(file.begin() + 6, file.end()),
                ElementsAre(HasSubstr("103"), HasSubstr("101"), HasSubstr("102"), ""));
    EXPECT_THAT(linesOf(print("ADAMS").asFile()), ElementsAre(EndsWith("L O G  (ADAMS)"), _, _, _, _, _, ""));
}

TEST_F(KSLogTest, CompressedPrintIsSetOnEachPageAndTakenOffAtTheEnd) {
    logDeals({}, 86);
    const auto compressed = testing::Field(&Page::text, StartsWith("\x12\x0F\r\nMar 5"));
    const auto pages = print(everyone, true).pages;
    EXPECT_THAT(pages, ElementsAre(compressed, compressed));
    EXPECT_THAT(pages.back().text, EndsWith("0.00\r\n\x12"));

    conditions.printBy = PrintBy::Salesperson;
    EXPECT_THAT(print(everyone, true).asFile(), EndsWith("0.00\r\n\r\n\r\n\r\n\x12"));
}

}  // namespace
}  // namespace office::orvlog
