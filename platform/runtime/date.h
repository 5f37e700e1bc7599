#pragma once

#include <compare>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace office {

inline constexpr std::string_view datePicture = "mm/dd/yyyy";

/// The century that a date's two-digit year takes.
enum class Century {
    Ruled,  ///< fullYear's: a new deal's dates and a model year.
    Past,   ///< The latest that puts the date no later than today: a birth date, typed with a year or without.
};

/// A calendar day of the years 1000 to 9999.
class Date {
public:
    /// Raises when there is no such day.
    Date(int year, int month, int day);

    /// Reads month/day[/year] in digits; without a year it is this year's (for a Past date, the latest year in which
    /// the day is not after today: a 2/29 is a leap year's), and two digits take the century named.
    static std::optional<Date> parse(std::string_view text, Century century = Century::Ruled);
    /// As parse, raising a type mismatch for a text that is no date.
    static Date fromText(std::string_view text);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    /// The date as "mm/dd/yyyy".
    std::string text() const;

    Date plusDays(int days) const;
    /// Keeps the day of the month, or takes the month's last.
    Date plusMonths(int months) const;
    int daysSince(Date earlier) const;

    auto operator<=>(const Date&) const = default;  // NOLINT(modernize-use-nullptr): mistakes the comparison with 0.

private:
    int year_;
    int month_;
    int day_;
};

std::ostream& operator<<(std::ostream& stream, Date date);

/// Formats by a picture of "d", "dd", "m", "mm", "mmm", "mmmm", "yy" and "yyyy"; other characters are copied.
std::string formatDate(Date date, std::string_view picture);
/// A text that is no date comes back unchanged.
std::string formatDate(std::string_view text, std::string_view picture);

Date localDate(std::time_t moment);

/// The suite's one clock.
Date today();
/// Stops the clock at a day, for tests; std::nullopt lets it run again.
void setToday(std::optional<Date> day);

/// The year ending in the two digits `shortYear` (0 to 99) that lies from 89 years before to 10 years after today's,
/// so that a new deal's dates, a model year and a birth date each land in their century.
int fullYear(int shortYear);

}  // namespace office
