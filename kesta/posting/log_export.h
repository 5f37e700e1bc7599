#pragma once

#include <string>

#include "kesta/foundation/deal.h"

namespace office::kesta {

inline constexpr char logFile[] = "..\\ORV\\ORVLOG.MDB";

/// What the log wants to know beyond the deal.
struct DeliveryFacts {
    std::string date;  ///< "mm/dd/yyyy", or blank.
    bool delivered = false;
    bool lifeEligible = false;  ///< For credit life and disability.
    bool serviceEligible = false;
};

/// Adds the deal's active side to the log, with its recap figures as they stand. False, with nothing stored, when the
/// log has the stock number already. Raises when the log cannot be written or refuses a value.
[[nodiscard]] bool addToLog(const Deal& deal, const DeliveryFacts& facts);

}  // namespace office::kesta
