#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/currency.h"

namespace office::orvlog {

using Lines = std::vector<std::string>;

/// Lines kept end to end. A report may have half a million, and a string for each would double its memory.
class PackedLines {
public:
    void add(std::string_view line);
    void addAll(const Lines& lines);

    std::size_t size() const { return ends_.size(); }
    std::string at(std::size_t index) const;
    Lines unpacked() const;

private:
    std::deque<char> text_;
    std::deque<std::size_t> ends_;
};

/// One salesperson's lines or, without a name, the whole dealership's.
struct Group {
    std::string salesperson;
    PackedLines lines;
};

/// A report as it was built. The screen and every printout show this, never the log itself.
struct Report {
    /// None when there is nothing to list.
    std::vector<Group> groups;
    std::string totals;
    std::string averages;
    /// Dashes fill each salesperson's heading to this width; 0 for none.
    std::size_t headingWidth = 0;

    /// The lines to add to: the last group's, or a new group's when the name differs.
    PackedLines& linesOf(std::string_view salesperson = {});

    /// For the screen: each salesperson's lines under a heading, with an empty line between the groups.
    Lines listLines() const;
    /// The same, a line at a time.
    std::size_t listLineCount() const;
    std::string listLine(std::size_t index) const;
    /// One for each heading.
    std::vector<std::string> salespeople() const;
};

/// The parts end to end, with room from the start for all that a line can take.
std::string lineOf(std::initializer_list<std::string_view> parts);

inline constexpr std::string_view amountPicture = "#####0.00";

/// Each amount right-aligned by the picture, with `gap` between them.
std::string columnsOf(std::initializer_list<Currency> amounts, std::string_view picture = amountPicture,
                      std::string_view gap = " ");

}  // namespace office::orvlog
