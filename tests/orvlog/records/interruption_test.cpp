#include "tests/support/interruption.h"

#include "orvlog/records/maintenance.h"
#include "tests/orvlog/records/sample_log.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {
namespace {

using testing::ElementsAre;

void rebuild() {
    rebuildLog(
        Date(2000, 1, 1), [](std::size_t, std::size_t) {}, [](const RuntimeError&) { return false; });
}

TEST(InterruptedLog, ARebuildPurgesNothingWithoutABackupAndCanBeRepeated) {
    const ScratchOffice office("ORV");
    MakeDBFile(DbPath);
    logSale("ADAMS", "OLD", "06/01/1995");
    logSale("JONES", "KEPT");
    afterEachInterruption(".", rebuild, [] {
        if (stockNumbers() == std::vector<std::string>{"KEPT"}) {
            EXPECT_THAT(stockNumbers(backupFile), ElementsAre("OLD", "KEPT"));
        } else {
            EXPECT_THAT(stockNumbers(), ElementsAre("OLD", "KEPT"));
        }
        rebuild();
        EXPECT_THAT(stockNumbers(), ElementsAre("KEPT"));
    });
}

}  // namespace
}  // namespace office::orvlog
