#include "tests/support/windows/monkey.h"

#include "tests/dornel/windows/editor_test.h"

namespace office::dornel {
namespace {

class MonkeyInTheEditor : public EditorTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyInTheEditor, BreaksNothing) {
    office.addStartingData();
    Monkey(GetParam(), {.start = [] { start(); }, .words = {"ALEX SAMPLE", "ANYTOWN CREDIT UNION"}}).play();

    // A list that was saved so that it cannot be read again would bring a box here.
    for (int table = 0; table < 4; ++table) {
        start();
        open(static_cast<ListTable>(table));
        endProgram();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyInTheEditor, testing::ValuesIn(Monkey::seeds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace office::dornel
