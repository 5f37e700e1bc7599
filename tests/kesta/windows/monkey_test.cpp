#include "tests/support/windows/monkey.h"

#include "kesta/posting/inventory_link.h"
#include "kesta/posting/loan_export.h"
#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_file.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/kesta/worksheet/windows/desk_test.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

void offerEverything(Settings& settings) {
    for (bool* option : {&settings.OptRebate, &settings.OptLuxTax, &settings.OptPropIns, &settings.OptVehSale2,
                         &settings.OptConsign, &settings.OptRV, &settings.OptAHJoint, &settings.OptLseFord,
                         &settings.OptLseGmac, &settings.OptPKExpt, &settings.OptASMComm, &settings.OptPrtBoth}) {
        *option = true;
    }
}

class MonkeyAtTheDesk : public DeskTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyAtTheDesk, BreaksNothing) {
    if (GetParam() % 2 == 0) configure(offerEverything);
    createWithFolder(inventoryFile, veq::inventoryTable());
    createWithFolder(logFile, orvlog::logTable());
    createWithFolder(loanFile, loanTable());
    for (const char* program : {"Kesta", "Dornel", "FORMS\\DORDER"}) ScratchOffice::addRecordingProgram(program);
    writeDealFile("..\\DEALS\\A1234567.W", {.deal = finishedDeal()});
    ASSERT_EQ(addTrade(finishedDeal(), {.slot = &Deal::Trd1, .price = "7995", .invoice = "5200"}), std::nullopt);

    // A blank desk, the way back from the list editor, and the way back from a form.
    const auto startDesk = [turn = GetParam()]() mutable {
        constexpr const char* endings[] = {nullptr, "|", "|", ""};
        const char* ending = endings[turn++ % std::size(endings)];
        const std::vector<std::string> deals = listFiles("..\\DEALS", "*.W");
        restart(ending && !deals.empty() ? "..\\DEALS\\" + deals.back() + ending : "");
    };
    Monkey(GetParam(), {.start = startDesk, .words = {"A1234567", "T100", "20000", "7.5"}}).play();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyAtTheDesk, testing::ValuesIn(Monkey::seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace office::kesta
