#include "veq/reports/waterfall.h"

#include "tests/veq/reports/report_test.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Waterfall : public StockReportTest {
protected:
    ReportPages waterfall(WaterfallOf scope) const { return WaterFallList(openInventory(), request, scope); }
};

TEST_F(Waterfall, ThreeAmountsStandInTheirColumns) {
    stock("U", "U1",
          {{"Year", "2019"},
           {"Make", "Examplar"},
           {"Model", "Roadster"},
           {"Body", "2DR"},
           {"FullWhsl", "1250000.00"},
           {"Invoice", "1251200.75"},
           {"CostDiff", "-1200.75"}});
    stock("U", "U2");
    const Lines expected = {
        "    WATERFALL REPORT FOR Example Motors 03/15/2024",
        "",
        "  STOCK #         DESCRIPTION                 WHOLESALE      COST    DIFFERENCE",
        rule,
        "  U1       2019 Examplar   Roadster 2DR     $1250000.00 $1251200.75   -$1200.75",
        "  U2                                              $0.00       $0.00       $0.00",
    };
    EXPECT_EQ(linesOf(waterfall(WaterfallOf::WholeStock).at(0)), expected);
}

TEST_F(Waterfall, FallsByDifferenceOverTheWholeStockOrStatusByStatus) {
    stock("U", "U1", {{"CostDiff", "900"}});
    stock("U", "U2", {{"CostDiff", "1000"}});
    stock("N", "N2", {{"CostDiff", "-5"}});
    stock("N", "N1", {{"CostDiff", "-5"}});
    stock("D", "D1", {{"CostDiff", "950"}});
    stock(" ", "BLANK", {{"CostDiff", "1"}});
    stock({}, "NULL", {{"CostDiff", "2"}});
    EXPECT_THAT(outline(waterfall(WaterfallOf::EachStatus)), ElementsAre("OTHER: D1", "NEW: N1 N2", "USED: U2 U1"));

    request.statuses = {.newOnes = false, .others = false};
    EXPECT_THAT(outline(waterfall(WaterfallOf::EachStatus)), ElementsAre("USED: U2 U1"));
    EXPECT_THAT(outline(waterfall(WaterfallOf::WholeStock)), ElementsAre("WATERFALL: U2 D1 U1 NULL BLANK N1 N2"));
}

TEST_F(Waterfall, NoEmptyPageFollowsAFullOne) {
    stockMany("N", "N", 48);
    EXPECT_THAT(waterfall(WaterfallOf::WholeStock), SizeIs(1));
    stock("N", "Z");
    EXPECT_THAT(outline(waterfall(WaterfallOf::WholeStock)), ElementsAre(testing::EndsWith("N148"), "WATERFALL: Z"));
}

}  // namespace
}  // namespace office::veq
