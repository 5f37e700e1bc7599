#include "platform/files/item_writer.h"

#include "platform/runtime/text.h"

namespace office {
namespace {

std::string inQuotes(std::string_view text) {
    return '"' + replaceAll(text, "\"", "'") + '"';
}

}  // namespace

QuotedWriter& QuotedWriter::text(std::string_view value) {
    return item(inQuotes(value));
}

QuotedWriter& QuotedWriter::number(const Decimal& value) {
    return item(plainText(value));
}

QuotedWriter& QuotedWriter::flag(bool value) {
    return item(value ? "#TRUE#" : "#FALSE#");
}

QuotedWriter& QuotedWriter::nothing() {
    return item("");
}

QuotedWriter& QuotedWriter::endLine() {
    content_ += lineEnd;
    lineBegun_ = false;
    return *this;
}

QuotedWriter& QuotedWriter::item(std::string_view written) {
    if (lineBegun_) content_ += ',';
    content_ += written;
    lineBegun_ = true;
    return *this;
}

PrintWriter& PrintWriter::text(std::string_view value) {
    const bool readsBackBare =
        value.find_first_of(",\r\n\x1A") == std::string_view::npos && !trimLeft(value).starts_with('"');
    content_.append(readsBackBare ? std::string(value) : inQuotes(value)).append(lineEnd);
    return *this;
}

PrintWriter& PrintWriter::number(const Decimal& value) {
    const std::string digits = plainText(value);
    content_.append(digits.starts_with('-') ? "" : " ").append(digits).append(" ").append(lineEnd);
    return *this;
}

}  // namespace office
