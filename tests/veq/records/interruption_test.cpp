#include "tests/support/interruption.h"

#include "tests/veq/exchange/exchange_test.h"
#include "veq/records/rebuild.h"
#include "veq/records/start_up.h"

namespace office::veq {
namespace {

constexpr char compactedCopy[] = "VEQDATAO.mdb";

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::Not;
using testing::StartsWith;
using InterruptedInventory = ExchangeTest;

TEST_F(InterruptedInventory, ASaveLeavesTheOldOrTheNewVehicle) {
    stock("A1", {{"Make", "OLD"}, {"Price", "1.00"}});
    const auto save = [] {
        Recordset vehicles = openInventory().recordset();
        vehicles.set("Make", "NEW");
        vehicles.set("Price", "2.00");
        vehicles.update();
    };
    afterEachInterruption(
        ".", save, [] { EXPECT_THAT(stored("A1", "Make") + stored("A1", "Price"), AnyOf("OLD1.00", "NEW2.00")); });
}

TEST_F(InterruptedInventory, ARebuildKeepsEveryVehicleAndTheNextStartOrRebuildFinishesIt) {
    stock("A1");
    stock("B2");
    const std::vector<Row> before = openInventory().rows();
    bool leftTheCopy = false;
    afterEachInterruption(".", rebuildInventory, [&] {
        EXPECT_EQ(openInventory().rows(), before);
        leftTheCopy = leftTheCopy || ExistFile(compactedCopy);
        EXPECT_THAT(rebuildInventory(), ElementsAre(Field(&Message::text, EndsWith(" Compacted"))));
        EXPECT_EQ(openInventory().rows(), before);
        EXPECT_THAT(listFiles("."), ElementsAre("VEQDATA.mdb"));
        EXPECT_THAT(nativeEntries("."), Not(Contains(StartsWith(".writing"))));
    });
    EXPECT_TRUE(leftTheCopy);

    afterEachInterruption(".", rebuildInventory, [&] {
        Settings settings;
        startUp(settings);
        EXPECT_FALSE(ExistFile(compactedCopy));
        EXPECT_EQ(openInventory().rows(), before);
    });
}

}  // namespace
}  // namespace office::veq
