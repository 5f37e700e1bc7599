#include "tests/support/windows/monkey.h"

#include "platform/files/file_system.h"
#include "tests/orvlog/records/windows/log_window_test.h"

namespace office::orvlog {
namespace {

class MonkeyInTheLog : public LogWindowTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyInTheLog, BreaksNothing) {
    office.addStartingData();
    replaceFile("..\\KS\\VEQ.PST", postedDeal("BAKER", "D4"));
    if (GetParam() % 3 != 0) startWithThreeDeals();
    Monkey(GetParam(), {.start = Main, .words = {"A1", "b2", "E5", "JONES", "03/01/2024"}}).play();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyInTheLog, testing::ValuesIn(Monkey::seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace office::orvlog
