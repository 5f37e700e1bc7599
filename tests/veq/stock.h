#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "veq/records/inventory.h"

namespace office::veq {

using Values = std::initializer_list<std::pair<std::string, std::string>>;

/// Adds a used vehicle that has cost nothing, unless `values` say otherwise.
inline void stock(const std::string& stockNumber, Values values = {}) {
    Row vehicle(inventoryTable());
    vehicle.set("Status", "U").set("StkNbr", stockNumber).set("Invoice", "0.00");
    for (const auto& [field, value] : values) vehicle.set(field, value);
    openInventory().insert(vehicle);
}

inline std::string stored(const std::string& stockNumber, std::string_view field) {
    return openInventory().find({"StkNbr", Is::Equal, stockNumber}).value().text(field);
}

inline void expectStored(const std::string& stockNumber, Values values) {
    for (const auto& [field, value] : values)
        EXPECT_EQ(stored(stockNumber, field), value) << field << " of " << stockNumber;
}

}  // namespace office::veq
