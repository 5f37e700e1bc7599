#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/windows/window_test.h"
#include "veq/records/inventory.h"
#include "veq/windows/start.h"

namespace office::veq {

/// The inventory program in an office of its own.
class InventoryWindowTest : public WindowTest {
protected:
    using Values = std::initializer_list<std::pair<std::string, std::string>>;

    InventoryWindowTest() : WindowTest("Veq", "VEQ") { CreateVeqDb(DbPath); }

    /// A used vehicle that has cost nothing, unless `values` say otherwise.
    static void stock(const std::string& stockNumber, Values values = {}) {
        Row vehicle(inventoryTable());
        vehicle.set("Status", "U").set("StkNbr", stockNumber).set("Invoice", "0.00");
        for (const auto& [field, value] : values) vehicle.set(field, value);
        openInventory().insert(vehicle);
    }

    static std::string stored(const std::string& stockNumber, std::string_view field) {
        return openInventory().find({"StkNbr", Is::Equal, stockNumber}).value().text(field);
    }

    static void start() {
        Main();
        settle();
    }
};

}  // namespace office::veq
