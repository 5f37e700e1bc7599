#pragma once

// The two ready-made condition lines of the purchase order.

#include <string>

#include "kesta/foundation/deal_side.h"

namespace office::kesta {

inline constexpr char soldAsIs[] = "SOLD ASIS NO WARRANTY EXPRESSED OR IMPLIED";

/// Names the deal's service contract; the company is cut so that the usual terms still fit the line.
inline std::string serviceContractException(const Deal& deal) {
    const DealSide& side = activeSide(deal);
    return "EXCEPT " + left(deal.*side.SrvCo, 20) + " " + deal.*side.SrvTerms;
}

}  // namespace office::kesta
