#include "platform/runtime/rich_text.h"

#include <algorithm>

namespace office {

void RichText::append(std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (runs_.empty() || runs_.back().style != style) runs_.push_back({.style = style});
    runs_.back().text += text;
}

std::string RichText::plainText() const {
    std::string text;
    for (const Run& run : runs_) text += run.text;
    return text;
}

RichText RichText::between(std::size_t begin, std::size_t end) const {
    RichText part;
    std::size_t runBegin = 0;
    for (const Run& run : runs_) {
        const std::size_t from = std::max(begin, runBegin);
        const std::size_t to = std::min(end, runBegin + run.text.size());
        if (from < to) part.append(std::string_view(run.text).substr(from - runBegin, to - from), run.style);
        runBegin += run.text.size();
    }
    return part;
}

}  // namespace office
