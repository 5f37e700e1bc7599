#pragma once

// Conversions between the suite's Windows-1252 text and Unicode, for the edges: widgets, databases, file names.

#include <optional>
#include <string>
#include <string_view>

namespace office {

/// Every byte has a code point, so any text survives the round trip.
char16_t toCodePoint(char character);
std::optional<char> fromCodePoint(char32_t codePoint);

std::string toUtf8(std::string_view text);
/// A character that Windows-1252 lacks becomes "?"; a byte that is not valid UTF-8 is taken as it stands.
std::string fromUtf8(std::string_view utf8);

/// A text as part of a URL: its UTF-8 bytes in the form "%2F", all but letters, digits and "-._~".
std::string percentEncoded(std::string_view text);

}  // namespace office
