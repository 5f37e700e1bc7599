#pragma once

// Text is Windows-1252 in std::string: one character, one byte, one column. Nothing here depends on the locale, and
// a count that reaches past the end of a text takes what there is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace office {

inline constexpr char lineEnd[] = "\r\n";

/// The three trims remove blanks only.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
bool isBlank(std::string_view text);

std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
/// The characters from `position` on, counted from 1 as in record layouts and code tables.
std::string mid(std::string_view text, std::size_t position, std::size_t count = std::string_view::npos);

/// The text before the first `mark`; all of it when there is none.
std::string before(std::string_view text, std::string_view mark);
/// The text after the first `mark`; empty when there is none.
std::string after(std::string_view text, std::string_view mark);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

std::string blanks(std::size_t count);
/// Exactly `width` characters, filled with blanks. Both keep the leftmost characters of a text that is too long.
std::string alignLeft(std::string_view text, std::size_t width);
std::string alignRight(std::string_view text, std::size_t width);

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}
char upper(char character);
char lower(char character);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equalIgnoringCase(std::string_view first, std::string_view second);
bool lessIgnoringCase(std::string_view first, std::string_view second);

/// A text of fixed width: whatever is assigned is cut or filled with blanks.
template <std::size_t Width>
class FixedText {
public:
    static constexpr std::size_t width = Width;

    FixedText() = default;
    explicit FixedText(std::string_view text) : text_(alignLeft(text, Width)) {}
    FixedText& operator=(std::string_view text) {
        text_ = alignLeft(text, Width);
        return *this;
    }

    const std::string& text() const { return text_; }
    operator std::string_view() const { return text_; }
    bool operator==(const FixedText&) const = default;
    bool operator==(std::string_view other) const { return text_ == other; }

private:
    std::string text_ = blanks(Width);
};

}  // namespace office
