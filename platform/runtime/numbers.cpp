#include "platform/runtime/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

template <typename Whole>
Whole toWhole(double value) {
    const double rounded = std::nearbyint(checked(value));
    if (rounded < std::numeric_limits<Whole>::min() || rounded > std::numeric_limits<Whole>::max())
        throw RuntimeError(ErrorCode::Overflow);
    return static_cast<Whole>(rounded);
}

/// Takes a signed decimal number off the front of the text.
std::optional<double> takeNumber(std::string_view& text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || !(isDigit(digits.front()) || digits.front() == '.')) return std::nullopt;

    double value = 0;
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), value);
    if (failure == std::errc::invalid_argument) return std::nullopt;
    const bool tooSmall = failure != std::errc() && contains({digits.begin(), end}, "-");
    if (failure != std::errc() && !tooSmall) throw RuntimeError(ErrorCode::Overflow);
    text = {end, digits.end()};
    return negative && value != 0 ? -value : value;
}

/// A text of only digits and a point, as most stored figures are. Up to 15 digits both sides of the division are exact,
/// so it gives the nearest double.
std::optional<double> shortDecimal(std::string_view text) {
    if (text.size() > std::numeric_limits<double>::digits10) return std::nullopt;
    std::int64_t digits = 0;
    std::int64_t scale = 0;
    for (const char character : text) {
        if (character == '.' && scale == 0) {
            scale = 1;
            continue;
        }
        if (!isDigit(character)) return std::nullopt;
        digits = digits * 10 + (character - '0');
        scale *= 10;
    }
    return static_cast<double>(digits) / static_cast<double>(scale == 0 ? 1 : scale);
}

std::string without(std::string_view text, std::string_view unwanted) {
    std::string kept(text);
    std::erase_if(kept, [unwanted](char character) { return unwanted.find(character) != std::string_view::npos; });
    return kept;
}

}  // namespace

Integer toInteger(double value) {
    return toWhole<Integer>(value);
}

Long toLong(double value) {
    return toWhole<Long>(value);
}

Single toSingle(double value) {
    if (std::abs(checked(value)) > std::numeric_limits<Single>::max()) throw RuntimeError(ErrorCode::Overflow);
    return static_cast<Single>(value);
}

double checked(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorCode::Overflow);
    return value;
}

double divide(double dividend, double divisor) {
    if (divisor == 0) throw RuntimeError(ErrorCode::DivisionByZero);
    return checked(dividend / divisor);
}

double power(double base, double exponent) {
    if (base == 0 && exponent < 0) throw RuntimeError(ErrorCode::DivisionByZero);
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) throw RuntimeError(ErrorCode::InvalidArgument);
    return checked(result);
}

double Val(std::string_view text) {
    if (const auto number = shortDecimal(text)) return *number;
    const std::string packed = without(text, " \t\r\n");
    std::string_view rest = packed;
    return takeNumber(rest).value_or(0);
}

std::optional<double> parseNumber(std::string_view text) {
    const std::string plain = without(trim(text), "$,");
    std::string_view rest = plain;
    const auto number = takeNumber(rest);
    return rest.empty() ? number : std::nullopt;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) return *number;
    throw RuntimeError(ErrorCode::TypeMismatch);
}

}  // namespace office
