#pragma once

#include <string>

#include "orvlog/records/log_fields.h"
#include "platform/runtime/message.h"

namespace office::orvlog {

/// A deal's two totals as the record window shows them. They are not stored.
struct DealTotals {
    std::string reserve;  ///< The four reserves and the three other profits.
    std::string profit;   ///< Unit profit, reserve, pack and administration fee, less the four commissions.
};

/// An amount or a sum too large for money counts as 0, and is reported.
DealTotals CalcTotals(const LogDeal& deal, Messages& messages);

}  // namespace office::orvlog
