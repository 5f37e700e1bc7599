#pragma once

// What the printouts of all reports share: pages with a header, a new page for each salesperson, and the page ends.

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "orvlog/reports/conditions.h"
#include "orvlog/reports/report.h"
#include "platform/printing/column_writer.h"
#include "platform/printing/port.h"

namespace office::orvlog {

/// All that a printout needs besides its report.
struct PrintJob {
    Conditions conditions;
    std::string title;
    std::string runDate;
    std::string dealerName;
    /// Whose pages to print, in a report by salesperson.
    std::string salesperson = everyone;
    bool compressed = false;

    /// How every page begins.
    std::string dateAndDealer() const;
    /// As in "From 03/01/2024 To 03/31/2024   New and Used".
    std::string range() const;
};

struct PageHead {
    int number;
    std::string salesperson;

    std::string numberText() const;
};

/// The six lines that head the pages of most reports.
std::string standardHeader(const PrintJob& job, const PageHead& page);
/// Each line without its trailing blanks.
std::string plainBlock(std::span<const std::string> lines);

struct PageLayout {
    std::function<std::string(const PageHead&)> header;
    /// A block is the report's lines for one deal or person; it is never split between pages.
    std::size_t linesPerBlock = 1;
    std::function<std::string(std::span<const std::string>)> block = plainBlock;
    std::size_t blocksPerPage = std::numeric_limits<std::size_t>::max();
    /// Whether the empty line that the screen shows between two groups is printed too.
    bool printsGroupGap = false;
    /// Follows the last block on its page, unless the report is by salesperson.
    std::string totals;
    /// Whether a full last page is still ended once it has taken the totals.
    bool endsPageAfterTotals = false;
    /// What stands for a page end in the report's file.
    int emptyLinesInFile = 7;
};

struct Page {
    std::string text;
    /// Only the last page may lack its page end.
    bool ends = false;
};

struct PrintedReport {
    /// None for a report without lines.
    std::vector<Page> pages;
    int emptyLinesInFile = 0;

    std::string asFile() const;
    /// Continuous paper: each page ends with a form feed. Raises when a page cannot be sent.
    void sendContinuous(const Port& printer) const;
    /// Single sheets: at each page end `changeSheet` answers whether to go on. Raises likewise.
    void sendSheets(const Port& printer, const std::function<bool()>& changeSheet) const;
};

PrintedReport paginate(const Report& report, const PrintJob& job, const PageLayout& layout);

}  // namespace office::orvlog
