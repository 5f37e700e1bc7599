#include "platform/runtime/encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace office {
namespace {

// Bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr unsigned firstSpecial = 0x80;
constexpr std::u16string_view specials =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

bool isSpecial(char32_t code) {
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

/// Eight bytes at a time, since every text that a report reads passes through here.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t highBits = 0x8080'8080'8080'8080;
    constexpr std::size_t wordSize = sizeof(std::uint64_t);
    std::uint64_t word = 0;
    for (; text.size() >= wordSize; text.remove_prefix(wordSize)) {
        std::memcpy(&word, text.data(), wordSize);
        if ((word & highBits) != 0) return false;
    }
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < firstSpecial; });
}

/// The length of the multi-byte sequence at the start of the text, 0 when there is none.
std::size_t sequenceLength(std::string_view utf8) {
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(utf8.front())));
    if (length < 2 || length > 4 || length > utf8.size()) return 0;
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    return std::ranges::all_of(utf8.substr(1, length - 1), continues) ? length : 0;
}

char32_t decode(std::string_view sequence) {
    char32_t code = static_cast<unsigned char>(sequence.front()) & (0x7FU >> sequence.size());
    for (const unsigned char byte : sequence.substr(1)) code = code << 6 | (byte & 0x3FU);
    return code;
}

}  // namespace

char16_t toCodePoint(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return isSpecial(byte) ? specials[byte - firstSpecial] : char16_t{byte};
}

std::optional<char> fromCodePoint(char32_t codePoint) {
    if (codePoint <= 0xFF && !isSpecial(codePoint)) return static_cast<char>(codePoint);
    const auto* found = std::ranges::find(specials, codePoint);
    if (found == specials.end()) return std::nullopt;
    return static_cast<char>(firstSpecial + (found - specials.begin()));
}

std::string toUtf8(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    std::string utf8;
    const auto put = [&utf8](unsigned byte) { utf8 += static_cast<char>(byte); };
    for (const char character : text) {
        const unsigned code = toCodePoint(character);
        if (code < 0x80) {
            put(code);
            continue;
        }
        if (code < 0x800) {
            put(0xC0 | code >> 6);
        } else {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
        }
        put(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string text;
    while (!utf8.empty()) {
        const std::size_t length = sequenceLength(utf8);
        text += length == 0 ? utf8.front() : fromCodePoint(decode(utf8.substr(0, length))).value_or('?');
        utf8.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : toUtf8(text)) {
        const auto code = static_cast<unsigned char>(byte);
        if (plain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += {'%', hexDigits[code / 16], hexDigits[code % 16]};
        }
    }
    return encoded;
}

}  // namespace office
