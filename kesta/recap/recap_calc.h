#pragma once

// What a deal earns the dealership. Amounts keep four decimals.

#include "kesta/foundation/deal_checks.h"
#include "kesta/foundation/deal_side.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// Computes the reserves, costs, commissions and profit of the retail side into `deal.Recap`, and changes nothing
/// else. The side must have been priced, but need not be the active one. An amount whose digit in CalcFlags is off
/// stays as typed, and so does the ASM commission, always. Never raises: a failure becomes a message.
void RecapCalc(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages);

/// The same for the lease, into `deal.LseRecap`.
void LseRecapCalc(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages);

/// Works out the recap of the side that the deal is on, as opening the recap does.
void recapActiveSide(Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages);

/// What the customer is allowed for the trades beyond their cash value; negative for an under-allowance.
Currency overAllowance(const Deal& deal, const DealSide& side);

/// A cost line without a title is not shown and earns nothing.
inline bool isInUse(const CostLine& line) {
    return !isBlank(line.Title);
}

}  // namespace office::kesta
