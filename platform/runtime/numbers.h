#pragma once

// Conversions round halves to even and raise on overflow; nothing here ever gives an infinity or a NaN.

#include <cstdint>
#include <optional>
#include <string_view>

namespace office {

using Integer = std::int16_t;
using Long = std::int32_t;
/// Rates and factors are stored in single precision and widened to double before any arithmetic.
using Single = float;

Integer toInteger(double value);
Long toLong(double value);
Single toSingle(double value);

/// Passes a finite value and raises an overflow for any other.
double checked(double value);
double divide(double dividend, double divisor);
double power(double base, double exponent);

/// The number that the text begins with, 0 when there is none. Blanks are skipped wherever they stand.
double Val(std::string_view text);
/// The number that the whole text is, allowing blanks around it, a "$" and thousands separators.
std::optional<double> parseNumber(std::string_view text);
/// As parseNumber, raising a type mismatch for a text that is no number.
double toNumber(std::string_view text);

}  // namespace office
