#pragma once

// The dealer's share of what the customer's rate earns over the lender's buy rate. It is negative when the customer
// pays less than the buy rate. Both raise on an overflow; the engine's own failures become messages.

#include "kesta/calc/get_calc.h"

namespace office::kesta {

Currency retailFinanceReserve(const Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages);
Currency leaseFinanceReserve(const Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages);

}  // namespace office::kesta
