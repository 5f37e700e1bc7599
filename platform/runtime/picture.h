#pragma once

// Numbers as text. Rounding works on the decimal value (7 significant digits of a Single, 15 of a double), which is
// why 2.675 shows as 2.68 here where printf gives 2.67.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/currency.h"

namespace office {

/// The decimal digits of any kind of number; the common argument of Format and plainText.
class Decimal {
public:
    Decimal(Currency amount);
    Decimal(double value);
    Decimal(float value);
    Decimal(std::integral auto whole) : Decimal(std::to_string(whole), 0) {}

    /// The number that a text of up to 15 digits and one point stands for: what a double read from it gives, without
    /// the detour. None for any other text.
    static std::optional<Decimal> ofPlainDigits(std::string_view text);

    friend std::string Format(Decimal value, std::string_view picture);
    friend std::string plainText(const Decimal& value);

private:
    /// The value is `signedDigits` times ten to the `exponent`.
    Decimal(std::string signedDigits, int exponent);
    static Decimal withSignificantDigits(double value, int count);

    void roundTo(int decimals);
    std::string wholeDigits() const;
    std::string fractionDigits() const;

    bool negative_ = false;
    std::string digits_;  ///< No leading or trailing zeros; empty for zero.
    int point_ = 0;       ///< How many digits stand before the decimal point; may lie outside digits_.
};

/// Formats by a picture such as "$###,##0.00": "#" is a digit if there is one, "0" a digit always, "," groups
/// thousands, and text around the digits is copied. Halves round away from zero, the minus comes first, a zero has no
/// minus, and digits that do not fit the picture are never cut.
std::string Format(Decimal value, std::string_view picture);
/// A text that is a number is formatted as that number; any other text comes back unchanged.
std::string Format(std::string_view text, std::string_view picture);

/// The general form: no grouping, no trailing zeros, "0." before a fraction, and an exponent only for extremes.
std::string plainText(const Decimal& value);

inline constexpr std::string_view moneyPicture = "######0.00";

}  // namespace office
