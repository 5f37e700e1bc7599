#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace office {

/// Money: an exact count of ten-thousandths that raises on overflow.
///
/// Money with money or with a signed whole number is integer arithmetic. A bool or an unsigned count does not compile:
/// the caller converts it where it means to, so that a count past the int64 range cannot wrap. Whatever touches a rate
/// is written out in double, from toDouble() to fromDouble(), so that every rounding shows in the code.
class Currency {
public:
    static constexpr std::int64_t unitsPerWhole = 10'000;
    static constexpr std::int64_t unitsPerCent = 100;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }
    static Currency fromWhole(std::signed_integral auto whole) { return Currency(unitsPerWhole) * whole; }
    /// Rounds to four decimals, halves to even.
    static Currency fromDouble(double value);
    /// The amount that the text begins with (see Val).
    static Currency fromText(std::string_view text);

    constexpr std::int64_t units() const { return units_; }
    constexpr double toDouble() const { return static_cast<double>(units_) / unitsPerWhole; }

    /// The greatest whole number of cents not above the amount.
    Currency cutToCents() const;
    /// Cut to cents after adding half a cent.
    Currency roundedToCents() const;

    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency first, Currency second) { return first += second; }
    friend Currency operator-(Currency first, Currency second) { return first -= second; }
    Currency operator-() const { return Currency() - *this; }
    friend Currency operator*(Currency amount, std::signed_integral auto count) { return amount.times(count); }
    friend Currency operator*(std::signed_integral auto count, Currency amount) { return amount.times(count); }
    /// Rounds to four decimals, halves to even.
    friend Currency operator/(Currency amount, std::signed_integral auto count) { return amount.over(count); }

    // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the 0 that an ordering is compared with for a pointer.
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    Currency times(std::int64_t count) const;
    Currency over(std::int64_t count) const;

    std::int64_t units_ = 0;
};

std::ostream& operator<<(std::ostream& stream, Currency amount);

/// The greatest whole number not above the exact quotient.
std::int64_t divideDown(std::int64_t dividend, std::int64_t divisor);
/// The whole number nearest to the exact quotient, halves to even.
std::int64_t divideToNearest(std::int64_t dividend, std::int64_t divisor);

/// An exact amount, as in 250.52_money. A fifth decimal does not compile.
consteval Currency operator""_money(const char* digits) {
    std::int64_t units = 0;
    std::int64_t scale = Currency::unitsPerWhole;
    bool inFraction = false;
    for (const char digit : std::string_view(digits)) {
        if (digit == '.') {
            inFraction = true;
        } else if (digit != '\'') {
            if (inFraction) scale /= 10;
            if (scale == 0 || digit < '0' || digit > '9') throw "not an amount of money";
            units = units * 10 + (digit - '0');
        }
    }
    return Currency::fromUnits(units * scale);
}

}  // namespace office
