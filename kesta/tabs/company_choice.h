#pragma once

// Choosing the company of the side that the deal is on: the finance company or the lessor.

#include <string_view>

#include "kesta/foundation/deal.h"

namespace office::kesta {

/// Takes the company with this menu name from its list file into the deal, and answers whether there is one. The code
/// that a menu name may have after a "-" can be left out. Raises when the file is missing or fails before the company.
bool takeListedCompany(std::string_view menuName, Deal& deal);

/// Stores the addresses as corrected for this deal, and the reserve percent that the company's type code gives.
void acceptCompany(const FinCoRec& addresses, Deal& deal);

}  // namespace office::kesta
