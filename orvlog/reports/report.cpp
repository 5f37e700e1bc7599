#include "orvlog/reports/report.h"

#include "common/using.h"

namespace office::orvlog {
namespace {

std::string headingOf(const std::string& salesperson, std::size_t width) {
    std::string heading = salesperson + " (Salesman)";
    if (heading.size() < width) heading.append(" ").resize(width, '-');
    return heading;
}

}  // namespace

void PackedLines::add(std::string_view line) {
    text_.insert(text_.end(), line.data(), line.data() + line.size());
    ends_.push_back(text_.size());
}

void PackedLines::addAll(const Lines& lines) {
    for (const std::string& line : lines) add(line);
}

std::string PackedLines::at(std::size_t index) const {
    const auto place = [this](std::size_t offset) { return text_.begin() + static_cast<std::ptrdiff_t>(offset); };
    return {place(index == 0 ? 0 : ends_.at(index - 1)), place(ends_.at(index))};
}

Lines PackedLines::unpacked() const {
    Lines lines(size());
    for (std::size_t index = 0; index < size(); ++index) lines[index] = at(index);
    return lines;
}

PackedLines& Report::linesOf(std::string_view salesperson) {
    if (groups.empty() || groups.back().salesperson != salesperson) groups.push_back({std::string(salesperson)});
    return groups.back().lines;
}

Lines Report::listLines() const {
    Lines list(listLineCount());
    for (std::size_t index = 0; index < list.size(); ++index) list[index] = listLine(index);
    return list;
}

std::size_t Report::listLineCount() const {
    std::size_t count = 0;
    for (const Group& group : groups) count += (group.salesperson.empty() ? 0 : 1) + group.lines.size() + 1;
    return groups.empty() ? 0 : count - 1;
}

std::string Report::listLine(std::size_t index) const {
    for (const Group& group : groups) {
        if (!group.salesperson.empty() && index-- == 0) return headingOf(group.salesperson, headingWidth);
        if (index < group.lines.size()) return group.lines.at(index);
        if (index == group.lines.size()) break;
        index -= group.lines.size() + 1;
    }
    return {};
}

std::vector<std::string> Report::salespeople() const {
    std::vector<std::string> names;
    for (const Group& group : groups) {
        if (!group.salesperson.empty()) names.push_back(group.salesperson);
    }
    return names;
}

std::string lineOf(std::initializer_list<std::string_view> parts) {
    constexpr std::size_t widestLine = 80;
    std::string line;
    line.reserve(widestLine);
    for (const std::string_view part : parts) line += part;
    return line;
}

std::string columnsOf(std::initializer_list<Currency> amounts, std::string_view picture, std::string_view gap) {
    std::string columns;
    columns.reserve(amounts.size() * (picture.size() + gap.size()));
    for (const Currency amount : amounts) columns.append(columns.empty() ? "" : gap).append(Using(picture, amount));
    return columns;
}

}  // namespace office::orvlog
