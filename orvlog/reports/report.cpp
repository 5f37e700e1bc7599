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

Lines& Report::linesOf(std::string_view salesperson) {
    if (groups.empty() || groups.back().salesperson != salesperson) groups.push_back({std::string(salesperson)});
    return groups.back().lines;
}

Lines Report::listLines() const {
    Lines list;
    for (const Group& group : groups) {
        if (!list.empty()) list.emplace_back();
        if (!group.salesperson.empty()) list.push_back(headingOf(group.salesperson, headingWidth));
        list.insert(list.end(), group.lines.begin(), group.lines.end());
    }
    return list;
}

std::vector<std::string> Report::salespeople() const {
    std::vector<std::string> names;
    for (const Group& group : groups) {
        if (!group.salesperson.empty()) names.push_back(group.salesperson);
    }
    return names;
}

std::string columnsOf(std::initializer_list<Currency> amounts, std::string_view picture, std::string_view gap) {
    std::string columns;
    for (const Currency amount : amounts) columns.append(columns.empty() ? "" : gap).append(Using(picture, amount));
    return columns;
}

}  // namespace office::orvlog
