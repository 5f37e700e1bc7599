#include "platform/printing/column_writer.h"

#include <utility>

#include "platform/runtime/text.h"

namespace office {

ColumnWriter& ColumnWriter::at(std::size_t column, std::string_view item) {
    const std::size_t indent = column > 0 ? column - 1 : 0;
    if (content_.size() > lineStart_ + indent) endLine();
    content_.resize(lineStart_ + indent, ' ');
    return text(item);
}

ColumnWriter& ColumnWriter::text(std::string_view item) {
    constexpr std::string_view end = lineEnd;
    if (const auto lastEnd = item.rfind(end); lastEnd != std::string_view::npos)
        lineStart_ = content_.size() + lastEnd + end.size();
    content_ += item;
    return *this;
}

ColumnWriter& ColumnWriter::number(const Decimal& value) {
    const std::string digits = plainText(value);
    return text(digits.starts_with('-') ? "" : " ").text(digits).text(" ");
}

ColumnWriter& ColumnWriter::endLine() {
    return text(lineEnd);
}

ColumnWriter& ColumnWriter::line(std::string_view item) {
    return text(item).endLine();
}

ColumnWriter& ColumnWriter::emptyLines(int count) {
    for (int written = 0; written < count; ++written) endLine();
    return *this;
}

ColumnWriter& ColumnWriter::endPage() {
    return line(formFeed);
}

std::string ColumnWriter::take() {
    lineStart_ = 0;
    return std::exchange(content_, {});
}

}  // namespace office
