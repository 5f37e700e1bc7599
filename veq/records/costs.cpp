#include "veq/records/costs.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace office::veq {

VehicleCosts rolledUp(VehicleCosts costs) {
    Currency total = Currency::fromText(costs.OrigAmt);
    for (CostLine& line : costs.lines) {
        const Currency amount = Currency::fromText(line.amount);
        total += amount;
        if (amount == Currency() && isBlank(line.description) && !isBlank(line.date)) line.date = emptyCostText;
    }

    const std::string invoice = Format(total, moneyPicture);
    if (invoice != costs.Invoice && !isBlank(costs.FullWhsl)) costs.CostDiff = costDifference(costs.FullWhsl, invoice);
    costs.Invoice = invoice;
    return costs;
}

std::string costDifference(std::string_view fullWhsl, std::string_view invoice) {
    return Format(Currency::fromText(fullWhsl) - Currency::fromText(invoice), moneyPicture);
}

}  // namespace office::veq
