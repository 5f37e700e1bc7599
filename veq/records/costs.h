#pragma once

// A vehicle's invoice is its original cost plus its cost lines. Amounts are texts, as the inventory stores them.

#include <optional>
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
    /// For a line in which nothing has been typed: what its date held before the line was entered.
    std::optional<std::string> untypedDate;

    bool operator==(const CostLine&) const = default;
};

struct VehicleCosts {
    std::string OrigAmt;
    std::vector<CostLine> lines;
    std::string Invoice;
    std::string FullWhsl;
    std::string CostDiff;
    /// The original cost's date, and what it held before its line was entered if nothing has been typed in it.
    std::string OrigDate;
    std::optional<std::string> untypedOrigDate;
};

/// Sums the costs into the invoice, and keeps the difference from a wholesale value in step with it; where no amount
/// has been entered, the invoice stays as it is.
///
/// A line in which nothing was typed gets back the date it held before, so that one which was merely passed through
/// stays as it was, Null included, whatever date its date box proposed on being entered. A line that was typed in
/// keeps the date it shows, the proposed one included, unless it holds nothing but a date, which it loses. The
/// original cost's line, which keeps a date of its own, only gets back an untyped one.
VehicleCosts rolledUp(VehicleCosts costs);

/// The wholesale value less the invoice.
std::string costDifference(std::string_view fullWhsl, std::string_view invoice);

}  // namespace office::veq
