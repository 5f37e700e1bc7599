#pragma once

// The two written forms that ItemReader reads. Both build the content in memory, for replaceFile to write in one step.
// Neither form has an escape for a double quote, so one that would be misread is written as an apostrophe.

#include <string>
#include <string_view>

#include "platform/runtime/picture.h"

namespace office {

/// The quoted form: the items of a line separated by commas, texts in double quotes, numbers bare.
class QuotedWriter {
public:
    QuotedWriter& text(std::string_view value);
    QuotedWriter& number(const Decimal& value);
    /// #TRUE# or #FALSE#.
    QuotedWriter& flag(bool value);
    /// An item of no characters at all.
    QuotedWriter& nothing();
    QuotedWriter& endLine();

    const std::string& content() const { return content_; }

private:
    QuotedWriter& item(std::string_view written);

    std::string content_;
    bool lineBegun_ = false;
};

/// The print form: one item per line, texts bare unless they need quotes, numbers between two blanks.
class PrintWriter {
public:
    PrintWriter& text(std::string_view value);
    PrintWriter& number(const Decimal& value);

    const std::string& content() const { return content_; }

private:
    std::string content_;
};

}  // namespace office
