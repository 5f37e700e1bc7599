#pragma once

// The engine's ways to reach cents. Each acts on the value itself: passing through four decimals first would move
// some payments by a cent.

#include <cstdint>

#include "platform/runtime/currency.h"

namespace office::kesta {

/// The greatest whole number of cents not above the value.
Currency cutToCents(double value);
/// Cut to cents after adding half a cent.
Currency roundedToCents(double value);

/// To four decimals.
Currency percentOf(Currency amount, double percent);

/// One of `count` equal shares of the amount, by exact arithmetic.
Currency shareCutToCents(Currency amount, int count);
Currency shareRoundedToCents(Currency amount, int count);

/// The whole number nearest to the exact quotient, halves upwards.
std::int64_t quotientRounded(Currency dividend, Currency divisor);

}  // namespace office::kesta
