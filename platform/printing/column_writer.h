#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/picture.h"

namespace office {

inline constexpr char formFeed[] = "\f";

/// Builds the text of a printout in memory, for a Printout to send. Columns count from 1, every character takes one
/// (printer control codes too), and items follow each other without a separator:
///
///     sheet.at(12, "PHONE: ").text(phone).at(50, runDate).endLine();
class ColumnWriter {
public:
    /// Fills the line with blanks up to `column`, or a new line when this one is already past it; then writes `item`.
    ColumnWriter& at(std::size_t column, std::string_view item = {});
    ColumnWriter& text(std::string_view item);
    /// The number's plain text, after its sign or a blank and before one more blank.
    ColumnWriter& number(const Decimal& value);

    /// Writes CR LF.
    ColumnWriter& endLine();
    /// Writes `item` and ends the line.
    ColumnWriter& line(std::string_view item);
    /// Writes `count` line ends.
    ColumnWriter& emptyLines(int count);
    /// Writes the line that holds a form feed.
    ColumnWriter& endPage();

    const std::string& content() const { return content_; }
    /// Hands over what was written and starts afresh, as for the next page.
    std::string take();

private:
    std::string content_;
    std::size_t lineStart_ = 0;
};

}  // namespace office
