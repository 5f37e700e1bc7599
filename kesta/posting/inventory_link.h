#pragma once

// The deal desk reads vehicles from the inventory and adds trades to it; it never changes or deletes a row. Each call
// opens the database afresh, and raises when it cannot.

#include <optional>
#include <string>
#include <string_view>

#include "kesta/foundation/deal.h"
#include "platform/database/selection.h"

namespace office::kesta {

inline constexpr char inventoryFile[] = "..\\VEQ\\VEQDATA.MDB";

/// That stock number, else the next greater one, else the first of all. None when the inventory is empty.
std::optional<std::string> findStockNumber(std::string_view wanted);

struct StockStep {
    std::string stockNumber;
    bool atEnd = false;  ///< There was nothing further, and this is the last one in that direction.
};

/// The stock number that follows `from`, which need not be in stock any more. None when the inventory is empty.
std::optional<StockStep> stepStockNumber(std::string_view from, Direction direction);

/// Copies a vehicle into one of the deal's four slots; the first sale also brings its price and invoice to both sides.
/// Raises, with the deal unchanged, when the vehicle is no longer in stock.
void takeVehicle(std::string_view stockNumber, Deal& deal, VehicleSlot Deal::*slot);

struct TradeToPost {
    VehicleSlot Deal::*slot = &Deal::Trd1;
    std::string price, invoice;  ///< As typed.
};

/// Adds the trade to the inventory as a used vehicle. Answers why not, when it has no stock number or one in use.
[[nodiscard]] std::optional<std::string> addTrade(const Deal& deal, const TradeToPost& trade);

}  // namespace office::kesta
