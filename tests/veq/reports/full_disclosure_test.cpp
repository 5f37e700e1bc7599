#include "veq/reports/full_disclosure.h"

#include "tests/veq/reports/report_test.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using FullDisclosure = StockReportTest;

TEST_F(FullDisclosure, ShowsEveryCostLineThatCarriesAnythingEvenAmongNulls) {
    stock({}, "T1",
          {{"Year", "2019"},
           {"Make", "Examplar"},
           {"Model", "GT"},
           {"Body", "2DR"},
           {"SerialNo", "SERIAL01"},
           {"OrigDate", "01/02/2024"},
           {"OrigAmt", "9000.00"},
           {"Invoice", "9325.50"},
           {"CostDate1", "01/09/2024"},
           {"CostDesc1", "Brakes"},
           {"CostAmt1", "350.50"},
           {"CostDate2", " "},
           {"CostDesc2", " "},
           {"CostAmt2", ""},
           {"CostDesc7", "Inspected"},
           {"CostAmt16", "-25.00"}});
    const Lines expected = {
        "    OTHER FULL INVENTORY REPORT FOR Example Motors 03/15/2024",
        "",
        "  STOCK #         DESCRIPTION",
        rule,
        "  T1       2019 Examplar GT 2DR  SERIAL01",
        "  01/02/2024 ORIGINAL COST                                              $9000.00",
        "  01/09/2024 Brakes                                                      $350.50",
        "             Inspected                                                     $0.00",
        "                                                                         -$25.00",
        "             TOTAL                                                      $9325.50",
        "",
    };
    EXPECT_EQ(linesOf(FullList(openInventory(), request, {}).at(0)), expected);
}

TEST_F(FullDisclosure, ABlockIsNeverSplitAndAFullPageHasNoSpacer) {
    // Nine blocks of four lines and a spacer leave room for three lines.
    for (const char* status : {"N", "U"}) stockMany(status, status, 9, {{"CostAmt1", "1.00"}});
    stock("N", "N200");
    stock("U", "U200", {{"CostAmt1", "1.00"}});
    stock("D", "D1");

    const ReportPages pages = FullList(openInventory(), request, {});
    ASSERT_THAT(pages, SizeIs(4));
    EXPECT_THAT(pages[1].text, StartsWith("    NEW FULL"));
    EXPECT_THAT(bodyOf(pages[1]), SizeIs(48));
    EXPECT_THAT(trim(bodyOf(pages[1]).back()), StartsWith("TOTAL"));
    EXPECT_THAT(bodyOf(pages[2]), SizeIs(45));
    EXPECT_EQ(outline(pages).back(), "USED: U200 ORIGINAL $1.00 TOTAL ");
}

TEST_F(FullDisclosure, OneVehicleIsFoundByValueWhateverStatusesAreAskedFor) {
    stock("U", "O'B");
    stock("O", "A1");
    stock("D", "D1");
    request.statuses = {false, false, false};
    const auto sheet = [this](const char* stockNumber) {
        return outline(fullListOfOne(openInventory(), request, stockNumber));
    };
    EXPECT_THAT(sheet("O'B"), ElementsAre("USED: O'B ORIGINAL TOTAL "));
    EXPECT_THAT(sheet("A1"), ElementsAre(StartsWith("OTHER: A1")));
    EXPECT_THAT(sheet("D1"), ElementsAre(StartsWith("NEW: D1")));
    EXPECT_THAT(sheet("x' OR '1'='1"), IsEmpty());
}

}  // namespace
}  // namespace office::veq
