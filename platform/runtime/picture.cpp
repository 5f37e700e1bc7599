#include "platform/runtime/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr int currencyDecimals = 4;
constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;
constexpr auto nowhere = std::string_view::npos;
constexpr auto scientificForm = std::chars_format::scientific;

struct Picture {
    explicit Picture(std::string_view picture) {
        constexpr std::string_view digitPlaces = "#0.";
        const auto first = std::min(picture.find_first_of(digitPlaces), picture.size());
        const auto end = std::max(picture.find_last_of(digitPlaces) + 1, first);
        prefix = picture.substr(0, first);
        suffix = picture.substr(end);

        const std::string_view places = picture.substr(first, end - first);
        const std::string_view whole = places.substr(0, places.find('.'));
        hasPoint = whole.size() < places.size();
        grouped = contains(whole, ",");
        if (const auto zero = whole.find('0'); zero != nowhere)
            leastWholeDigits = whole.size() - zero - std::ranges::count(whole.substr(zero), ',');

        const std::string_view fraction = places.substr(hasPoint ? whole.size() + 1 : whole.size());
        mostDecimals = static_cast<int>(fraction.size());
        leastDecimals = fraction.find_last_of('0') + 1;
    }

    std::string_view prefix;
    std::string_view suffix;
    bool hasPoint = false;
    bool grouped = false;
    std::size_t leastWholeDigits = 0;
    std::size_t leastDecimals = 0;
    int mostDecimals = 0;
};

/// A report sets its figures by a few pictures in turn, so each is read once.
const Picture& layoutOf(std::string_view picture) {
    struct Known {
        std::string text;
        Picture layout{text};
    };
    constexpr std::size_t kept = 8;
    thread_local std::array<Known, kept> known;
    thread_local std::size_t next = 0;
    for (const Known& each : known) {
        if (each.text == picture) return each.layout;
    }
    // The layout's views point into the text, which stays in its place.
    Known& replaced = known[next++ % kept];
    replaced.text = picture;
    replaced.layout = Picture(replaced.text);
    return replaced.layout;
}

}  // namespace

Decimal::Decimal(Currency amount) : negative_(amount.units() < 0) {
    std::array<char, 24> buffer{};
    const std::int64_t units = amount.units();
    const std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (magnitude == 0) return;
    const std::string_view written(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), magnitude).ptr);
    point_ = static_cast<int>(written.size()) - currencyDecimals;
    digits_ = written.substr(0, written.find_last_not_of('0') + 1);
}
Decimal::Decimal(double value) : Decimal(withSignificantDigits(value, doubleDigits)) {}
Decimal::Decimal(float value) : Decimal(withSignificantDigits(value, singleDigits)) {}

Decimal::Decimal(std::string signedDigits, int exponent)
    : negative_(signedDigits.starts_with('-')), digits_(std::move(signedDigits)) {
    const auto isSignificant = [](char character) { return character > '0'; };
    digits_.erase(digits_.begin(), std::ranges::find_if(digits_, isSignificant));
    point_ = digits_.empty() ? 0 : static_cast<int>(digits_.size()) + exponent;
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

Decimal Decimal::withSignificantDigits(double value, int count) {
    std::array<char, 32> buffer{};
    const auto written = [&buffer](std::to_chars_result result) { return std::string_view(buffer.data(), result.ptr); };
    // The shortest text that reads back as the value is also its rounding to as many digits as it has or more, for
    // such texts lie farther apart than a double's neighbours do; only the tiniest doubles have neighbours farther off.
    std::string_view scientific = written(std::to_chars(buffer.begin(), buffer.end(), checked(value), scientificForm));
    const auto digitCount = std::ranges::count_if(scientific.substr(0, scientific.find('e')), isDigit);
    if (digitCount > count || std::fpclassify(value) == FP_SUBNORMAL)
        scientific = written(std::to_chars(buffer.begin(), buffer.end(), value, scientificForm, count - 1));

    const auto point = scientific.find('.');
    const auto exponentAt = scientific.find('e');
    std::string digits;
    for (const char character : scientific.substr(0, exponentAt))
        if (character != '.') digits += character;
    const int decimals = point < exponentAt ? static_cast<int>(exponentAt - point - 1) : 0;
    std::string_view exponentText = scientific.substr(exponentAt + 1);
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.begin(), exponentText.end(), exponent);
    return {std::move(digits), exponent - decimals};
}

std::optional<Decimal> Decimal::ofPlainDigits(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(doubleDigits)) return std::nullopt;
    const auto point = text.find('.');
    std::string digits(text.substr(0, point));
    if (point != nowhere) digits += text.substr(point + 1);
    if (!std::ranges::all_of(digits, isDigit)) return std::nullopt;
    return Decimal(std::move(digits), point == nowhere ? 0 : -static_cast<int>(text.size() - point - 1));
}

void Decimal::roundTo(int decimals) {
    const int kept = point_ + decimals;
    if (kept >= static_cast<int>(digits_.size())) return;
    const bool up = kept >= 0 && digits_[kept] >= '5';
    digits_.resize(std::max(kept, 0));
    digits_.erase(digits_.find_last_not_of(up ? '9' : '0') + 1);
    if (!up) {
        if (digits_.empty()) point_ = 0;
    } else if (digits_.empty()) {
        digits_ = "1";
        ++point_;
    } else {
        ++digits_.back();
    }
}

std::string Decimal::wholeDigits() const {
    std::string whole = digits_;
    whole.resize(std::max(point_, 0), '0');
    return whole;
}

std::string Decimal::fractionDigits() const {
    return point_ < 0 ? std::string(-point_, '0') + digits_ : mid(digits_, point_ + 1);
}

std::string Format(Decimal value, std::string_view picture) {
    const Picture& layout = layoutOf(picture);
    value.roundTo(layout.mostDecimals);
    const std::string_view digits = value.digits_;
    const int point = value.point_;

    // The whole places are the digits before the point, and the zeros that stand for the rest, at the least so many.
    const auto wholeCount = static_cast<std::size_t>(std::max(point, 0));
    const std::size_t width = std::max(wholeCount, layout.leastWholeDigits);
    const std::size_t leadingZeros = width - wholeCount;
    const std::size_t commas = layout.grouped && width > 0 ? (width - 1) / 3 : 0;
    const auto zerosAfterPoint = static_cast<std::size_t>(std::max(-point, 0));
    const std::string_view fraction =
        point < 0 ? digits : digits.substr(std::min(static_cast<std::size_t>(point), digits.size()));
    const std::size_t decimals = std::max(zerosAfterPoint + fraction.size(), layout.leastDecimals);
    const bool minus = value.negative_ && !digits.empty();

    std::string text(static_cast<std::size_t>(minus) + layout.prefix.size() + width + commas +
                         (layout.hasPoint ? 1 + decimals : 0) + layout.suffix.size(),
                     '0');
    char* next = text.data();
    if (minus) *next++ = '-';
    next = std::ranges::copy(layout.prefix, next).out;
    for (std::size_t place = 0; place < width; ++place) {
        if (commas > 0 && place > 0 && (width - place) % 3 == 0) *next++ = ',';
        const std::size_t digit = place - leadingZeros;
        if (place >= leadingZeros && digit < digits.size()) *next = digits[digit];
        ++next;
    }
    if (layout.hasPoint) {
        *next++ = '.';
        std::ranges::copy(fraction, next + zerosAfterPoint);
        next += decimals;
    }
    std::ranges::copy(layout.suffix, next);
    return text;
}

std::string Format(std::string_view text, std::string_view picture) {
    const auto number = parseNumber(text);
    return number ? Format(*number, picture) : std::string(text);
}

std::string plainText(const Decimal& value) {
    if (value.digits_.empty()) return "0";
    const auto pointed = [&value](const std::string& whole, const std::string& fraction) {
        return (value.negative_ ? "-" : "") + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : ".") + fraction;
    };
    if (std::abs(value.point_) <= doubleDigits) return pointed(value.wholeDigits(), value.fractionDigits());

    const int exponent = value.point_ - 1;
    return pointed(left(value.digits_, 1), mid(value.digits_, 2)) + (exponent < 0 ? "E" : "E+") +
           std::to_string(exponent);
}

}  // namespace office
