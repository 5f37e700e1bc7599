#include "platform/files/item_reader.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/runtime/error.h"

namespace office {
namespace {

constexpr char endOfFileMark = 26;
constexpr std::string_view itemEnds = ",\r\n\x1A";
constexpr std::string_view lineEnds = itemEnds.substr(1);

}  // namespace

ItemReader ItemReader::open(std::string_view path) {
    return ItemReader(readFile(path), path);
}

ItemReader::ItemReader(std::string content, std::string_view name) : content_(std::move(content)), name_(name) {}

bool ItemReader::atEnd() const {
    return position_ == content_.size() || content_[position_] == endOfFileMark;
}

bool ItemReader::onlyBlankLinesLeft() const {
    const auto next = content_.find_first_not_of(" \r\n", position_);
    return next == std::string::npos || content_[next] == endOfFileMark;
}

bool ItemReader::atLineStart() const {
    return position_ == 0 || lineEnds.find(content_[position_ - 1]) != std::string_view::npos;
}

int ItemReader::lineAt(std::size_t position) const {
    const auto before = std::string_view(content_).substr(0, position);
    return static_cast<int>(std::ranges::count(before, '\n')) + 1;
}

std::string ItemReader::text() {
    requireMore();
    const auto start = content_.find_first_not_of(' ', position_);
    if (start == std::string::npos || content_[start] != '"') return trim(takeUntil(itemEnds));

    const std::size_t closingQuote = passQuoted(start);
    takeUntil(itemEnds);
    return content_.substr(start + 1, closingQuote - start - 1);
}

std::string ItemReader::item() {
    requireMore();
    const std::size_t start = position_;
    const auto first = content_.find_first_not_of(' ', position_);
    if (first != std::string::npos && content_[first] == '"') passQuoted(first);
    const std::string_view rest = takeUntil(itemEnds);
    const auto end = static_cast<std::size_t>(rest.data() - content_.data()) + rest.size();
    return trim(std::string_view(content_).substr(start, end - start));
}

double ItemReader::number() {
    return Val(text());
}

bool ItemReader::flag() {
    const std::string item = upper(trim(text()));
    if (item == "#TRUE#" || item == "TRUE") return true;
    if (item == "#FALSE#" || item == "FALSE" || item.empty()) return false;
    if (const auto number = parseNumber(item)) return *number != 0;
    throw RuntimeError(ErrorCode::TypeMismatch, name_);
}

std::string ItemReader::line() {
    requireMore();
    return std::string(takeUntil(lineEnds));
}

std::size_t ItemReader::passQuoted(std::size_t openingQuote) {
    const auto closingQuote = content_.find('"', openingQuote + 1);
    if (closingQuote == std::string::npos) {
        position_ = content_.size();
        throw RuntimeError(ErrorCode::InputPastEnd, name_);
    }
    position_ = closingQuote + 1;
    return closingQuote;
}

void ItemReader::requireMore() const {
    if (atEnd()) throw RuntimeError(ErrorCode::InputPastEnd, name_);
}

std::string_view ItemReader::takeUntil(std::string_view separators) {
    const std::string_view rest = std::string_view(content_).substr(position_);
    const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
    position_ += taken.size();
    if (!atEnd()) position_ += rest.substr(taken.size()).starts_with(lineEnd) ? 2 : 1;
    return taken;
}

}  // namespace office
