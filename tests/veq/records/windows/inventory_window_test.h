#pragma once

#include "tests/support/windows/window_test.h"
#include "tests/veq/stock.h"
#include "veq/windows/start.h"

namespace office::veq {

/// The inventory program in an office of its own.
class InventoryWindowTest : public WindowTest {
protected:
    InventoryWindowTest() : WindowTest("Veq", "VEQ") { CreateVeqDb(DbPath); }

    static void start() {
        Main();
        settle();
    }
};

}  // namespace office::veq
