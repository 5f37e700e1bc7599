#include "tests/support/interruption.h"

#include "tests/veq/exchange/exchange_test.h"
#include "veq/records/rebuild.h"

namespace office::veq {
namespace {

using testing::AnyOf;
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

TEST_F(InterruptedInventory, ARebuildKeepsEveryVehicle) {
    stock("A1");
    stock("B2");
    const std::vector<Row> before = openInventory().rows();
    afterEachInterruption(".", rebuildInventory, [&] { EXPECT_EQ(openInventory().rows(), before); });
}

}  // namespace
}  // namespace office::veq
