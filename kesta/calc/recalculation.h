#pragma once

// All that CalcField and LseCalcField decide. The window hands over the texts of its entry boxes, writes back those
// that come back changed, and shows the results and the messages. What comes back is settled, so writing it (the
// balloon box included) calls for no further recalculation. Nothing here raises: a failure becomes a message.

#include <optional>
#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/deal_checks.h"
#include "kesta/foundation/entry_boxes.h"
#include "kesta/foundation/settings.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// The texts of the retail screen, by control. A control whose text is absent stays as it is. The plans may have
/// changed too: their pickers follow the deal.
struct RetailResults {
    std::string lblFPDate, lblExtrasAmt, lblDiffAmt, lblMPAmt, lblUBAmt, lblAmtFin, lblFinChrg, lblTtlPmts, lblDefPr,
        lblLoanAmt, lblTtlPrem;
    /// A premium box that is given a text is locked.
    std::optional<std::string> txtLFAmt, txtAHAmt;
    /// Whether txtLvlLF and lblLvlLF are shown.
    std::optional<bool> levelLifeShown;
    std::optional<std::string> txtLvlLF, lblLvlLF;
    /// The deal is priced monthly whatever was picked, and PmtSched has been set so.
    bool madeMonthly = false;
};

/// The texts of the lease screen, likewise.
struct LeaseResults {
    std::string lblLseExtras, lblLseDiff, lblMaxLEV, txtLseExMlChrg, lblLseDemo, lblResidual, lblLsePmt, lblLseCODel,
        lblLseNetCap, lblLseTtlPmts, lblLseLFPrem, lblLseLvlPrem, lblLseAHPrem, lblLseLvl, lblLseLAH;
};

/// Reads the boxes into the deal (the add-on rate only with OptAddOn, which shows its box) and prices it.
RetailResults recalculateRetail(Deal& deal, const Settings& settings, const DealChecks& checks, RetailTexts& txtDeal,
                                Messages& messages);

LeaseResults recalculateLease(Deal& deal, const Settings& settings, const DealChecks& checks, LeaseTexts& txtLease,
                              Messages& messages);

}  // namespace office::kesta
