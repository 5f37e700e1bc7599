#include "platform/runtime/date.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ostream>
#include <tuple>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

namespace chrono = std::chrono;

constexpr auto nowhere = std::string_view::npos;
constexpr int firstYear = 1000;
constexpr int lastYear = 9999;
constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

std::optional<Date> stoppedClock;

int daysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool exists(int year, int month, int day) {
    return year >= firstYear && year <= lastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

chrono::sys_days serialOf(Date date) {
    return chrono::year(date.year()) / date.month() / date.day();
}

std::optional<int> dateNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.empty() || text.size() > 4 || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    int number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

void appendLastDigits(std::string& text, int number, std::size_t count) {
    if (count > 1) appendLastDigits(text, number / 10, count - 1);
    text += static_cast<char>('0' + number % 10);
}

void appendElement(std::string& text, Date date, std::string_view run) {
    if (run == "d" || run == "dd") return appendLastDigits(text, date.day(), date.day() < 10 ? run.size() : 2);
    if (run == "m" || run == "mm") return appendLastDigits(text, date.month(), date.month() < 10 ? run.size() : 2);
    if (run == "yy" || run == "yyyy") return appendLastDigits(text, date.year(), run.size());
    const std::string_view monthName = monthNames.at(date.month() - 1);
    text += run == "mmm" ? monthName.substr(0, 3) : run == "mmmm" ? monthName : run;
}

bool isAfterToday(int year, int month, int day) {
    const Date now = today();
    return std::tuple(year, month, day) > std::tuple(now.year(), now.month(), now.day());
}

/// The year ending in `shortYear` whose month and day fall no later than today.
int latestUpToToday(int shortYear, int month, int day) {
    const int year = today().year() - today().year() % 100 + shortYear;
    return isAfterToday(year, month, day) ? year - 100 : year;
}

/// The year of a day typed without one. A past 2/29 is the latest that there was, which may be eight years back.
int yearOfDay(int month, int day, Century century) {
    constexpr int longestGapBetweenLeapYears = 8;
    const int thisYear = today().year();
    if (century != Century::Past) return thisYear;
    for (int year = thisYear; year >= thisYear - longestGapBetweenLeapYears; --year) {
        if (exists(year, month, day) && !isAfterToday(year, month, day)) return year;
    }
    return thisYear;
}

}  // namespace

Date::Date(int year, int month, int day) : year_(year), month_(month), day_(day) {
    if (!exists(year, month, day)) throw RuntimeError(ErrorCode::InvalidArgument);
}

std::optional<Date> Date::parse(std::string_view text, Century century) {
    const auto monthEnd = text.find('/');
    if (monthEnd == nowhere) return std::nullopt;
    const auto dayEnd = text.find('/', monthEnd + 1);
    const auto month = dateNumber(text.substr(0, monthEnd));
    const auto day = dateNumber(text.substr(0, dayEnd).substr(monthEnd + 1));
    if (!month || !day) return std::nullopt;
    auto year = dayEnd == nowhere ? yearOfDay(*month, *day, century) : dateNumber(text.substr(dayEnd + 1));
    if (!year) return std::nullopt;

    if (*year < 100) *year = century == Century::Ruled ? fullYear(*year) : latestUpToToday(*year, *month, *day);
    if (!exists(*year, *month, *day)) return std::nullopt;
    return Date(*year, *month, *day);
}

Date Date::fromText(std::string_view text) {
    if (const auto date = parse(text)) return *date;
    throw RuntimeError(ErrorCode::TypeMismatch);
}

std::string Date::text() const {
    return formatDate(*this, datePicture);
}

Date Date::plusDays(int days) const {
    constexpr int longestSpan = 366 * (lastYear - firstYear + 1);
    if (days > longestSpan || days < -longestSpan) throw RuntimeError(ErrorCode::InvalidArgument);
    const chrono::year_month_day later = serialOf(*this) + chrono::days(days);
    return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
            static_cast<int>(static_cast<unsigned>(later.day()))};
}

Date Date::plusMonths(int months) const {
    const long long serial = year_ * 12LL + (month_ - 1) + months;
    const Date first(static_cast<int>(serial / 12), static_cast<int>(serial % 12) + 1, 1);
    return {first.year_, first.month_, std::min(day_, daysInMonth(first.year_, first.month_))};
}

int Date::daysSince(Date earlier) const {
    return static_cast<int>((serialOf(*this) - serialOf(earlier)).count());
}

std::ostream& operator<<(std::ostream& stream, Date date) {
    return stream << date.text();
}

std::string formatDate(Date date, std::string_view picture) {
    std::string text;
    while (!picture.empty()) {
        const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
        appendElement(text, date, run);
        picture.remove_prefix(run.size());
    }
    return text;
}

std::string formatDate(std::string_view text, std::string_view picture) {
    const auto date = Date::parse(text);
    return date ? formatDate(*date, picture) : std::string(text);
}

Date localDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Date today() {
    return stoppedClock ? *stoppedClock : localDate(std::time(nullptr));
}

void setToday(std::optional<Date> day) {
    stoppedClock = day;
}

int fullYear(int shortYear) {
    constexpr int yearsAhead = 10;
    const int latest = today().year() + yearsAhead;
    const int year = latest - latest % 100 + shortYear;
    return year > latest ? year - 100 : year;
}

}  // namespace office
