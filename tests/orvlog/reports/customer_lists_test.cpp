#include "orvlog/reports/customer_lists.h"

#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class CustomerListsTest : public ReportTest {
protected:
    CustomerListsTest() : ReportTest(ReportKind::Names) {}

    static void logCustomer(Fields more = {}, int count = 1) {
        more.insert(more.begin(), {{"ByFirstMI", "ANN  "},
                                   {"ByPhone", "555-0100"},
                                   {"ByAdr", "1 ELM ST "},
                                   {"ByCity", "ANYTOWN "},
                                   {"ByStateZip", "ZZ 00001"},
                                   {"Year", "2024"},
                                   {"Make", "SAMPLE"},
                                   {"Model", "COUPE"}});
        logDeals(more, count);
    }

    /// The names in a list of three lines to a person.
    std::vector<std::string> names() const {
        const Lines list = listed();
        std::vector<std::string> names;
        for (std::size_t line = 0; line < list.size(); line += 3) names.push_back(trim(left(list[line], 31)));
        return names;
    }
    std::vector<std::string> namesBetween(const char* begin, const char* end) {
        conditions.begin = begin;
        conditions.end = end;
        return names();
    }
};

TEST_F(CustomerListsTest, TheCustomerFileHoldsTwentyTwoToAPage) {
    logCustomer({{"ByLName", "ZED (Salesman)"}, {"DateSold", "01/01/2020"}});
    logCustomer({}, 22);

    const Lines file = printedLines();
    EXPECT_EQ(Lines(file.begin() + 57, file.end()),
              (Lines{
                  "Mar 5, 2024   SAMPLE MOTORS",
                  "",
                  "                   C U S T O M E R    F I L E",
                  "                                                                   Page: 2",
                  "                   From 01/01/1900 To 03/15/2024   New and Used",
                  "",
                  "ANN ZED (Salesman)                  555-0100",
                  "   1 ELM ST    ANYTOWN  ZZ 00001",
                  "",
              }));

    conditions.begin = "01/01/2024";
    EXPECT_THAT(print().pages, ElementsAre(testing::Field(&Page::ends, true)));
}

TEST_F(CustomerListsTest, TheOtherListsHoldFourteenToAPage) {
    conditions.kind = ReportKind::Anniversaries;
    logCustomer({}, 15);

    const Lines file = printedLines();
    EXPECT_EQ(Lines(file.begin() + 57, file.end()),
              (Lines{
                  "Mar 5, 2024   SAMPLE MOTORS",
                  "",
                  "                   P U R C H A S E    A N N I V E R S A R Y",
                  "                                                                   Page: 2",
                  "                   From 01/01/1900 To 03/15/2024   New and Used",
                  "",
                  "ANN ABLE                            555-0100  03/01/2024",
                  "   1 ELM ST, ANYTOWN, ZZ 00001",
                  "   2024 SAMPLE COUPE",
                  "",
              }));
}

TEST_F(CustomerListsTest, HeadingsAndGapsAreListedButNotPrinted) {
    logCustomer({{"Salesman", "SMITH/JONES"}});
    logCustomer();
    conditions.printBy = PrintBy::Salesperson;

    EXPECT_THAT(listed(), ElementsAre("BLANK (Salesman)", _, _, "", "SMITH (Salesman)", _, _));
    EXPECT_THAT(printedLines(), SizeIs(8 + 7 + 8 + 1));
}

TEST_F(CustomerListsTest, AnniversariesGoByTheDayUnlessTheYearIsIncluded) {
    conditions.kind = ReportKind::Anniversaries;
    logDeals({{"ByLName", "CLARK"}, {"DateSold", "03/10/2020"}});
    logDeals({{"ByLName", "BROWN"}, {"DateSold", "03/31/2024"}});
    logDeals({{"ByLName", "DAVIS"}, {"DateSold", "12/14/2023"}});

    EXPECT_THAT(namesBetween("03/01/2024", "03/31/2024"), ElementsAre("BROWN", "CLARK"));
    EXPECT_THAT(namesBetween("12/1", "12/14"), ElementsAre("DAVIS"));
    EXPECT_THAT(namesBetween("12/01", "03/31"), IsEmpty());
    setToday(Date(2025, 2, 1));
    EXPECT_THAT(namesBetween("2/1", "2/29"), IsEmpty());

    conditions.includeYear = true;
    EXPECT_THAT(namesBetween("03/01/2024", "03/31/2024"), ElementsAre("BROWN"));
    EXPECT_THAT(namesBetween("12/01/2023", "03/31/2024"), ElementsAre("BROWN", "DAVIS"));
}

TEST_F(CustomerListsTest, BirthdaysListEachPersonWhoIsDue) {
    conditions.kind = ReportKind::Birthdays;
    logCustomer({{"ByDOB", "3/5/60"}, {"CByFirstMI", "BOB"}, {"CByLName", "ABLE"}, {"CByDOB", "03/31/1958"}});
    logDeals({{"ByLName", "BROWN"}, {"ByDOB", "//"}, {"CByLName", "CLARK"}, {"CByDOB", "03/01/1970"}});
    logDeals({{"ByLName", "DAVIS"}, {"ByDOB", "04/01/1980"}, {"CByFirstMI", "NO SURNAME"}, {"CByDOB", "03/02/1970"}});
    logDeals({{"ByLName", "EVANS"}});

    EXPECT_THAT(namesBetween("", "03/31/2024"), ElementsAre("ANN ABLE", "BOB ABLE", "CLARK"));
    EXPECT_THAT(listed()[0], EndsWith("555-0100  03/05/1960"));
    EXPECT_THAT(listed()[3], EndsWith("555-0100  03/31/1958"));
}

TEST_F(CustomerListsTest, TheServiceListNamesThoseWhoCouldHaveBoughtAndDidNot) {
    conditions.kind = ReportKind::ServiceContracts;
    logDeals({{"ByLName", "NONE"}, {"SrvElig", "Y"}});
    logDeals({{"ByLName", "REFUNDED"}, {"SrvElig", "Y"}, {"SrvRes", "-25"}});
    logDeals({{"ByLName", "BOUGHT"}, {"SrvElig", "Y"}, {"SrvRes", "150.00"}});
    logDeals({{"ByLName", "SMALL Y"}, {"SrvElig", "y"}});
    logDeals({{"ByLName", "UNDATED"}, {"SrvElig", "Y"}, {"DateSold", Value()}});

    EXPECT_THAT(namesBetween("", "03/15/2024"), ElementsAre("NONE", "REFUNDED"));
}

TEST_F(CustomerListsTest, TheModelMustMatchButForTrailingBlanks) {
    conditions.kind = ReportKind::Models;
    for (const char* model : {"COUPE ", "Coupe", "COUPE LE"}) logDeals({{"ByLName", model}, {"Model", model}});
    logDeals({});

    EXPECT_THAT(names(), ElementsAre("ABLE"));
    conditions.model = "COUPE";
    EXPECT_THAT(names(), ElementsAre("COUPE"));
}

TEST_F(CustomerListsTest, ALabelTakesSixLines) {
    conditions.format = PrintFormat::Labels;
    logCustomer({}, 2);

    const std::string label = " ANN ABLE\r\n 1 ELM ST \r\n ANYTOWN, ZZ 00001\r\n \r\n\r\n\r\n";
    EXPECT_EQ(PrintLabels(build()), label + label);
}

}  // namespace
}  // namespace office::orvlog
