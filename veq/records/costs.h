#pragma once

// A vehicle's invoice is its original cost plus its cost lines. Amounts are texts, as the inventory stores them.

#include <string>
#include <string_view>
#include <vector>

namespace office::veq {

/// What an emptied date or description of a cost line is stored as.
inline constexpr char emptyCostText[] = " ";

struct CostLine {
    std::string date;
    std::string description;
    std::string amount;

    bool operator==(const CostLine&) const = default;
};

struct VehicleCosts {
    std::string OrigAmt;
    std::vector<CostLine> lines;
    std::string Invoice;
    std::string FullWhsl;
    std::string CostDiff;
};

/// Sums the costs into the invoice, and keeps the difference from a wholesale value in step with it; where no amount
/// has been entered, the invoice stays as it is. A line that holds nothing but the date it got on being entered loses
/// that date.
VehicleCosts rolledUp(VehicleCosts costs);

/// The wholesale value less the invoice.
std::string costDifference(std::string_view fullWhsl, std::string_view invoice);

}  // namespace office::veq
