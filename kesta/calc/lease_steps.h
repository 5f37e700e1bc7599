#pragma once

// What the lessors' rule sets have in common.

#include <optional>

#include "kesta/calc/pricing.h"

namespace office::kesta {

/// The least residual that a lessor accepts, and the first line of the message about falling below it.
struct ResidualFloor {
    Currency amount;
    const char* headline = "RESIDUAL CALCULATED BELOW ZERO";
};

/// Where the rule sets differ before they come to the payment.
struct LessorTerms {
    bool financesLuxuryTax = true;
    std::optional<ResidualFloor> floor = ResidualFloor{};
};

/// Clears the premiums and the trade tax credit, and sets the net capitalized cost, the residual and what goes with
/// them (a buy-rate pass keeps those). A full pricing cuts the customer's miles to lift the residual to its floor.
void prepareLease(Pricing& pricing, const LessorTerms& terms);

/// The lease's sales tax on an amount, to four decimals.
Currency leaseTaxOn(const Deal& deal, Currency amount);

/// Sets LseSalesTax from the payment, unless the tax is typed.
void taxLeasePayment(Pricing& pricing);

/// The sum of the fees that are paid on delivery and not financed.
Currency upfrontLeaseFees(const Deal& deal);
/// The others.
Currency financedLeaseFees(const Deal& deal);

}  // namespace office::kesta
