#pragma once

#include <optional>
#include <vector>

#include "kesta/forms/tools/trial_pricing.h"

namespace office::kesta {

/// What a roll changes, in the order of the panel's options. A lease has no pickups.
enum class RollFigure { Price, TradeAllowance, CashDown, ServiceContract, Rate, Pickups };

/// Moves one figure in ever smaller steps until the payment meets `target`, and answers the deal as it was last priced;
/// none when the payment cannot be reached. The figure is cut to two decimals and may pass below zero.
std::optional<Deal> RollCalc(const Deal& deal, RollFigure figure, Currency target, const TrialPricing& price);

/// The boxes of the deal's screen that show the figure.
std::vector<int> boxesOf(RollFigure figure, const Deal& deal);

}  // namespace office::kesta
