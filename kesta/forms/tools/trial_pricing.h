#pragma once

#include <functional>

#include "kesta/calc/get_calc.h"

namespace office::kesta {

/// Prices a deal that a tool has changed.
using TrialPricing = std::function<void(Deal&)>;

/// GetCalc for any number of trials; `messages` gets each of its complaints only once.
TrialPricing trialPricing(const Settings& settings, DealChecks checks, CalcMode mode, Messages& messages);

}  // namespace office::kesta
