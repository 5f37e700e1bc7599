#pragma once

// The pricing engine. It works on whatever Deal it is given, so a trial price is GetCalc on a copy.

#include "kesta/foundation/deal.h"
#include "kesta/foundation/deal_checks.h"
#include "kesta/foundation/settings.h"
#include "platform/runtime/message.h"

namespace office::kesta {

enum class CalcMode {
    /// Puts the terms in order first: derives the balloon, adjusts the days, cuts a lease's miles.
    Full = 0,
    /// Prices the terms as they stand.
    Roll = 1,
    /// Also keeps SalesTax and NetSale, or a lease's net capitalized cost and residual, as they stand.
    BuyRate = 2,
};

/// The entries that a full pricing has put in place of the typed ones.
struct ChangedEntries {
    bool Balloon = false;
    bool PmtDays = false;
    bool LseRate = false;
    bool LseCustMiles = false;

    bool operator==(const ChangedEntries&) const = default;
};

/// Prices the retail deal while FinMode is on, else the lease while LseMode is on, by the one routine that fits it.
/// The add-on totals are taken as they stand. Never raises: a failure becomes a message.
ChangedEntries GetCalc(Deal& deal, const Settings& settings, const DealChecks& checks, CalcMode mode,
                       Messages& messages);

/// Derives MaxBln, BlnExcessChg and Balloon from the MSRP, the percentage and the miles.
void BalloonAmtCalc(Deal& deal, Messages& messages);

/// While chkSecDep is set, rounds `payment` up to the lessor's multiple and makes that the security deposit.
void SecDepCalc(Deal& deal, const DealChecks& checks, Currency payment, Messages& messages);

/// Totals the retail add-on rows into ExtrasAmt, TaxExtras and ExtrasTot; raises on an overflow.
void totalRetailExtras(Deal& deal);

/// Totals the lease's soft adds into LseTaxExtras and its hard adds into LseExtrasAmt; answers both with GAP.
Currency LseExtrasCalc(Deal& deal, Messages& messages);

/// Whether the retail life plan is a net one, which is always priced with plain monthly payments.
bool hasNetLife(const Deal& deal);

/// Whether the lessor quotes LseRate as a yearly percentage and not as a money factor.
bool lessorQuotesPercent(const Deal& deal);

}  // namespace office::kesta
