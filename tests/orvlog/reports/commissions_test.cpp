#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class CommissionsTest : public ReportTest {
protected:
    CommissionsTest() : ReportTest(ReportKind::Commissions) {}

    /// Each line's name, new units and total commission.
    std::vector<std::string> credits(PrintBy printBy) {
        conditions.printBy = printBy;
        std::vector<std::string> credits;
        for (const std::string& line : listed())
            credits.push_back(join({trimRight(left(line, 20)), trim(mid(line, 23, 9)), trim(mid(line, 71))}, " "));
        return credits;
    }
};

TEST_F(CommissionsTest, PrintsItsColumnsTotalsAndAverages) {
    logDeals({{"Salesman", "SMITH /JONES"}, {"SmComm1", "1000.00"}, {"SmComm2", "80.00"}});
    logDeals({{"Salesman", "SMITH"}, {"SmComm1", "150.00"}, {"NewUsed", ""}, {"DateSold", "03/02/2024"}});

    EXPECT_EQ(printedLines(), (Lines{
                                  "Mar 5, 2024   SAMPLE MOTORS",
                                  "",
                                  "                   C O M M I S S I O N    R E P O R T",
                                  "                                                                   Page: 1",
                                  "                   From 01/01/1900 To 03/15/2024   New and Used",
                                  "",
                                  "                         Total     Total    Total New    Total Used     Total",
                                  "Salesper                  New       Used   Commissions  Commissions  Commissions",
                                  "SMITH                       0.5       1.0     1,000.00       150.00     1,150.00",
                                  "JONES                       0.5       0.0        80.00         0.00        80.00",
                                  "                Total       1.0       1.0     1,080.00       150.00     1,230.00",
                                  "",
                                  "                         Average Commission   1,080.00       150.00       615.00",
                                  "",
                              }));
}

TEST_F(CommissionsTest, CreditsEachNameByItsPlace) {
    const struct {
        const char* salesman;
        std::vector<std::string> salespeople;
        std::vector<std::string> managers;
    } cases[] = {
        {"SMITH", {"SMITH 1.0 100.00"}, {}},
        {"SMITH//BAKER", {"SMITH 1.0 100.00"}, {"BAKER 1.0 50.00"}},
        {"/JONES", {"JONES 0.5 80.00"}, {}},
        {"A/B/C/D", {"A 0.5 100.00", "B 0.5 80.00"}, {}},
        {"Smith/SMITH", {"Smith 0.5 100.00", "SMITH 0.5 80.00"}, {}},
        {"JOHN SMITH/MARY JONES/BAKER", {"JOHN SMITH 0.5 100.00", "MARY JONES 0.5 80.00"}, {"BAKER 1.0 50.00"}},
        {"BARTHOLOMEW FEATHERSTONE/LEE", {"BARTHOLOMEW FEATHERS 0.5 100.00", "LEE 0.5 80.00"}, {}},
        {"", {}, {}},
    };
    for (const auto& [salesman, salespeople, managers] : cases) {
        openLog().removeAll();
        logDeals({{"Salesman", salesman}, {"SmComm1", "100"}, {"SmComm2", "80"}, {"ASMComm", "50"}});
        EXPECT_EQ(credits(PrintBy::Dealership), salespeople) << salesman;
        EXPECT_EQ(credits(PrintBy::ASM), managers) << salesman;
    }
    EXPECT_EQ(build().averages, "      0.00         0.00         0.00");
    EXPECT_THAT(print().pages, IsEmpty());
}

TEST_F(CommissionsTest, AFullLastPageTakesTheTotalsAndIsStillEnded) {
    conditions.printBy = PrintBy::ASM;
    for (int person = 0; person < 43; ++person) logDeals({{"Salesman", "//P" + std::to_string(person)}});
    auto pages = print().pages;
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_TRUE(pages[0].ends);
    EXPECT_THAT(pages[0].text, HasSubstr("Average Commission"));

    logDeals({{"Salesman", "//ZED"}});
    pages = print().pages;
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_FALSE(pages[1].ends);
    EXPECT_THAT(linesOf(pages[1].text),
                ElementsAre(_, _, _, EndsWith("Page: 2"), _, _, _, StartsWith("ASM "), StartsWith("ZED "),
                            HasSubstr("44.0"), "", HasSubstr("Average"), ""));
}

}  // namespace
}  // namespace office::orvlog
