#include "veq/records/costs.h"

#include <algorithm>

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace office::veq {
namespace {

/// A cost of 0.00 is a cost; an amount never entered is none.
bool hasCosts(const VehicleCosts& costs) {
    const auto entered = [](const CostLine& line) { return !isBlank(line.amount); };
    return !isBlank(costs.OrigAmt) || std::ranges::any_of(costs.lines, entered);
}

}  // namespace

VehicleCosts rolledUp(VehicleCosts costs) {
    if (costs.untypedOrigDate) costs.OrigDate = *costs.untypedOrigDate;
    Currency total = Currency::fromText(costs.OrigAmt);
    for (CostLine& line : costs.lines) {
        const Currency amount = Currency::fromText(line.amount);
        total += amount;
        if (line.untypedDate) {
            line.date = *line.untypedDate;
        } else if (amount == Currency() && isBlank(line.description) && !isBlank(line.date)) {
            line.date = emptyCostText;
        }
    }
    // An imported vehicle may come with its invoice alone, and must not lose it.
    if (!hasCosts(costs)) return costs;

    const std::string invoice = Format(total, moneyPicture);
    if (invoice != costs.Invoice && !isBlank(costs.FullWhsl)) costs.CostDiff = costDifference(costs.FullWhsl, invoice);
    costs.Invoice = invoice;
    return costs;
}

std::string costDifference(std::string_view fullWhsl, std::string_view invoice) {
    return Format(Currency::fromText(fullWhsl) - Currency::fromText(invoice), moneyPicture);
}

}  // namespace office::veq
