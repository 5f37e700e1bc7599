#include "platform/runtime/currency.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"

namespace office {
namespace {

void raiseIf(bool overflowed) {
    if (overflowed) throw RuntimeError(ErrorCode::Overflow);
}

std::uint64_t magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

std::int64_t divideTowardsZero(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) throw RuntimeError(ErrorCode::DivisionByZero);
    raiseIf(dividend == std::numeric_limits<std::int64_t>::min() && divisor == -1);
    return dividend / divisor;
}

}  // namespace

std::int64_t divideDown(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = divideTowardsZero(dividend, divisor);
    const bool negative = (dividend < 0) != (divisor < 0);
    return negative && dividend % divisor != 0 ? quotient - 1 : quotient;
}

std::int64_t divideToNearest(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = divideTowardsZero(dividend, divisor);
    const std::uint64_t twiceRest = 2 * magnitude(dividend % divisor);
    const bool away = twiceRest > magnitude(divisor) || (twiceRest == magnitude(divisor) && quotient % 2 != 0);
    if (!away) return quotient;
    return (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient + 1;
}

Currency Currency::fromDouble(double value) {
    const double units = std::nearbyint(checked(value * unitsPerWhole));
    raiseIf(std::abs(units) >= 0x1p63);
    return Currency(static_cast<std::int64_t>(units));
}

Currency Currency::fromText(std::string_view text) {
    return fromDouble(Val(text));
}

Currency Currency::cutToCents() const {
    return Currency(unitsPerCent) * divideDown(units_, unitsPerCent);
}

Currency Currency::roundedToCents() const {
    return (*this + 0.005_money).cutToCents();
}

Currency& Currency::operator+=(Currency other) {
    std::int64_t sum = 0;
    raiseIf(__builtin_add_overflow(units_, other.units_, &sum));
    return *this = Currency(sum);
}

Currency& Currency::operator-=(Currency other) {
    std::int64_t difference = 0;
    raiseIf(__builtin_sub_overflow(units_, other.units_, &difference));
    return *this = Currency(difference);
}

Currency Currency::times(std::int64_t count) const {
    std::int64_t product = 0;
    raiseIf(__builtin_mul_overflow(units_, count, &product));
    return Currency(product);
}

Currency Currency::over(std::int64_t count) const {
    return Currency(divideToNearest(units_, count));
}

std::ostream& operator<<(std::ostream& stream, Currency amount) {
    return stream << plainText(amount);
}

}  // namespace office
