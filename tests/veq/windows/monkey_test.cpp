#include "tests/support/windows/monkey.h"

#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/records/windows/veq_main.h"

namespace office::veq {
namespace {

void offerEverything() {
    Settings settings = defaultSettings();
    for (bool* option : {&settings.OptCoach, &settings.OptEngTran, &settings.OptBluebook, &settings.OptAcct,
                         &settings.OptKSExpt, &settings.OptDemoRental, &settings.OptWebPage, &settings.OptThumbs}) {
        *option = true;
    }
    saveSettings(settings);
}

/// Nothing listens there. Whatever else was typed would be looked for on the network.
void uploadNowhere() {
    veqMain().settings.FtpURL = "127.0.0.1:1";
}

class MonkeyInTheInventory : public InventoryWindowTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyInTheInventory, BreaksNothing) {
    office.addStartingData();
    if (GetParam() % 2 == 0) offerEverything();
    stock("A1", {{"Year", "2019"}, {"Make", "ZEPHYR"}, {"Price", "14995.00"}, {"DateIn", "01/10/2024"}});
    stock("B2", {{"Status", "N"}, {"OrigAmt", "21000.00"}, {"Invoice", "21000.00"}});
    stock("C3");
    Monkey(GetParam(), {.start = start, .words = {"A1", "b2", "D4", "E5"}, .fence = uploadNowhere}).play();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyInTheInventory, testing::ValuesIn(Monkey::seeds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace office::veq
