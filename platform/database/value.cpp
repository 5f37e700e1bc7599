#include "platform/database/value.h"

#include <ostream>

#include "platform/runtime/picture.h"

namespace office {

std::string Value::text() const {
    if (const auto* text = as<std::string>()) return *text;
    if (const auto* amount = as<Currency>()) return plainText(*amount);
    if (const auto* day = as<Date>()) return day->text();
    if (const auto* yes = as<bool>()) return *yes ? "True" : "False";
    return {};
}

Currency Value::money() const {
    if (const auto* amount = as<Currency>()) return *amount;
    const auto* text = as<std::string>();
    return text ? Currency::fromText(*text) : Currency();
}

std::optional<Date> Value::date() const {
    if (const auto* day = as<Date>()) return *day;
    const auto* text = as<std::string>();
    return text ? Date::parse(*text) : std::nullopt;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return value.isNull() ? stream << "Null" : stream << '"' << value.text() << '"';
}

}  // namespace office
