#include "platform/runtime/text.h"

#include <algorithm>

#include "platform/runtime/error.h"

namespace office {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr int caseDistance = 'a' - 'A';

bool isCapital(int code) {
    constexpr int multiplicationSign = 0xD7;
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != multiplicationSign);
}

}  // namespace

std::string trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

std::string trimLeft(std::string_view text) {
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string trimRight(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == nowhere;
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string right(std::string_view text, std::size_t count) {
    return std::string(text.substr(text.size() - std::min(count, text.size())));
}

std::string mid(std::string_view text, std::size_t position, std::size_t count) {
    if (position == 0) throw RuntimeError(ErrorCode::InvalidArgument);
    return std::string(text.substr(std::min(position - 1, text.size()), count));
}

std::string before(std::string_view text, std::string_view mark) {
    return std::string(text.substr(0, text.find(mark)));
}

std::string after(std::string_view text, std::string_view mark) {
    const auto found = text.find(mark);
    return found == nowhere ? std::string() : std::string(text.substr(found + mark.size()));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != nowhere;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    for (auto found = text.find(part); found != nowhere && !part.empty(); found = text.find(part)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + part.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto found = text.find(separator); found != nowhere; found = text.find(separator)) {
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::size_t length = 0;
    for (const auto& part : parts) length += part.size() + separator.size();
    std::string result;
    result.reserve(length);
    for (const auto& part : parts) {
        if (&part != &parts.front()) result += separator;
        result += part;
    }
    return result;
}

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string alignLeft(std::string_view text, std::size_t width) {
    std::string field = blanks(width);
    text.copy(field.data(), width);
    return field;
}

std::string alignRight(std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    std::string field = blanks(width);
    text.copy(field.data() + (width - text.size()), width);
    return field;
}

char upper(char character) {
    const int capital = static_cast<unsigned char>(character) - caseDistance;
    return isCapital(capital) ? static_cast<char>(capital) : character;
}

char lower(char character) {
    const int code = static_cast<unsigned char>(character);
    return isCapital(code) ? static_cast<char>(code + caseDistance) : character;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = upper(character);
    return result;
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = lower(character);
    return result;
}

bool equalIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](char one, char other) { return lower(one) == lower(other); });
}

bool lessIgnoringCase(std::string_view first, std::string_view second) {
    const auto folded = [](char character) { return static_cast<unsigned char>(lower(character)); };
    return std::ranges::lexicographical_compare(first, second, {}, folded, folded);
}

}  // namespace office
