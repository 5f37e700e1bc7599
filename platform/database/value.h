#pragma once

#include <concepts>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"

namespace office {

/// What one field of one row holds: Null, a text, money, a date or a yes/no. Null and the empty text differ.
class Value {
public:
    Value() = default;
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Currency amount) : content_(amount) {}
    Value(Date date) : content_(date) {}
    /// No date is Null.
    Value(std::optional<Date> date) : Value(date ? Value(*date) : Value()) {}
    Value(std::same_as<bool> auto yes) : content_(yes) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    /// Empty for Null, "mm/dd/yyyy" for a date, the plain form for money, "True" or "False" for a yes/no.
    std::string text() const;
    /// The amount that a text begins with; 0 for Null.
    Currency money() const;
    /// None for Null and for a text that is no date.
    std::optional<Date> date() const;
    /// False for Null.
    bool isYes() const { return *this == Value(true); }

    /// The content if it is of this kind, else nullptr.
    template <typename Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&content_);
    }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::string, Currency, Date, bool> content_;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace office
