#pragma once

#include <unistd.h>

#include "platform/files/file_system.h"
#include "platform/runtime/progress.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"
#include "tests/veq/stock.h"

namespace office::veq {

/// An office with an empty inventory.
class ExchangeTest : public testing::Test {
protected:
    ExchangeTest() {
        unsetenv("KSDRV");
        CreateVeqDb(DbPath);
    }

    ScratchOffice office{"VEQ"};
    const Progress unwatched = [](std::size_t, std::size_t) {};
};

/// The KarPower file lies beside the office, so the office moves one folder down inside the scratch one.
inline void makeRoomForKarPower() {
    for (const char* folder : {"C:\\BLUEBOOK", "C:\\OFFICE", "C:\\OFFICE\\VEQ"}) makeFolder(folder);
    ASSERT_EQ(chdir("../OFFICE/VEQ"), 0);
    CreateVeqDb(DbPath);
}

}  // namespace office::veq
