#pragma once

// The paper record of a worked deal: its disclosure figures on the left, the dealer's side on the right. Each sheet is
// one page, form feed included, of the figures as they stand.

#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

std::string retailRecapSheet(const Deal& deal, const Settings& settings);
std::string leaseRecapSheet(const Deal& deal);

}  // namespace office::kesta
