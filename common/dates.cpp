#include "common/dates.h"

#include <cstdlib>

#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

Message invalidDate() {
    return {"ERROR - INVALID DATE"};
}

Message wrongFormat(Program program) {
    if (keepsRecords(program)) return {.text = "INVALID DATE - DATE FORMAT IS (##/##/####)", .icon = Icon::Critical};
    return {"INVALID - DATE: DATE FORMAT IS (##/##/####)"};
}

std::optional<Date> parseDayFirst(std::string_view typed, Century century) {
    auto parts = split(typed, '/');
    std::swap(parts.at(0), parts.at(1));
    return Date::parse(join(parts, "/"), century);
}

}  // namespace

std::string FixDate(std::string_view typed, Program program, Messages& messages, Century century) {
    if (!contains(typed, "/")) {
        messages.push_back(wrongFormat(program));
        return {};
    }
    auto date = Date::parse(typed, century);
    // The log takes a first number that cannot be a month as the day.
    if (!date && program == Program::Orvlog) date = parseDayFirst(typed, century);
    if (date) return date->text();
    messages.push_back(invalidDate());
    return {};
}

std::string fixYear(std::string_view typed) {
    Integer year = 0;
    failureOf([&] { year = toInteger(Val(typed)); });
    if (year >= 1000) return plainText(year);
    // Below a thousand the century goes in front, the one that the last two digits would have as a year.
    const int century = fullYear(std::abs(year) % 100) / 100;
    return plainText(century) + Format(year, "00");
}

int AgeCalc(std::string_view birthDate, std::string_view runDate, Messages& messages) {
    if (isBlank(birthDate)) return 0;
    try {
        const auto born = Date::parse(birthDate, Century::Past);
        if (!born) throw RuntimeError(ErrorCode::TypeMismatch);
        return Date::fromText(runDate).year() - born->year();
    } catch (const RuntimeError& error) {
        messages.push_back(invalidDate());
        messages.push_back(errorMessage("AGE CALC", error));
        return 0;
    }
}

}  // namespace office
