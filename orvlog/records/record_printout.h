#pragma once

#include <string>
#include <string_view>

#include "orvlog/records/log_fields.h"
#include "orvlog/records/totals.h"

namespace office::orvlog {

/// One deal on one sheet of 24 lines, laid out like the record window. No form feed follows.
std::string recordPrintout(std::string_view title, const LogDeal& deal, const DealTotals& totals);

}  // namespace office::orvlog
