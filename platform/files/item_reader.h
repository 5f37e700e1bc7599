#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/currency.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office {

/// Reads the settings, list and deal files item by item.
///
/// Items end at a comma or a line end. An item in double quotes is taken whole and may hold commas, line ends and
/// character 0; the blanks around any other item are dropped. Reading past the end, or into a quoted item that was cut
/// off, raises "input past end".
class ItemReader {
public:
    static ItemReader open(std::string_view path);
    /// `name` is what errors call the content.
    explicit ItemReader(std::string content, std::string_view name = {});

    /// True once the last line's end has been read, and at an old end-of-file mark (byte 26).
    bool atEnd() const;
    /// Whether only blanks and line ends are left.
    bool onlyBlankLinesLeft() const;
    /// Whether the last item read ended its line; true before the first.
    bool atLineStart() const;
    /// The line, counted from 1, that holds the byte at `position`.
    int lineAt(std::size_t position) const;
    /// The bytes read so far and in all, for progress bars.
    std::size_t position() const { return position_; }
    std::size_t size() const { return content_.size(); }
    std::string_view content() const { return content_; }

    std::string text();
    /// The number that the item begins with, 0 when there is none.
    double number();
    /// #TRUE#, #FALSE#, True, False, a number or nothing; any other item is a type mismatch.
    bool flag();
    /// The next item as the file holds it, with its quotes and whatever follows them, for a reader that must know the
    /// kind of each item; the blanks around it are dropped.
    std::string item();
    /// The rest of the current line as it stands.
    std::string line();

    /// Reads the next item into a variable of any type that a file can hold; a failure leaves the variable as it was.
    void read(std::string& value) { value = text(); }
    void read(bool& value) { value = flag(); }
    void read(Integer& value) { value = toInteger(number()); }
    void read(Long& value) { value = toLong(number()); }
    void read(Single& value) { value = toSingle(number()); }
    void read(double& value) { value = number(); }
    void read(Currency& value) { value = Currency::fromDouble(number()); }
    template <std::size_t Width>
    void read(FixedText<Width>& value) {
        value = text();
    }

private:
    void requireMore() const;
    /// Moves past the quoted item that begins at `openingQuote`, and answers where its closing quote is.
    std::size_t passQuoted(std::size_t openingQuote);
    /// Takes the characters up to the first of `separators`, and that separator.
    std::string_view takeUntil(std::string_view separators);

    std::string content_;
    std::string name_;
    std::size_t position_ = 0;
};

}  // namespace office
