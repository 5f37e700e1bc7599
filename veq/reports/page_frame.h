#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/column_writer.h"
#include "veq/reports/report.h"

namespace office::veq {

inline constexpr std::size_t stockNumberColumn = 3;
inline constexpr std::size_t descriptionColumn = 12;
inline constexpr std::size_t amountColumn = 71;

/// Lays a report's entries on pages, each under its section's heading. An entry is never split, and no page is empty.
class PageFrame {
public:
    static constexpr int usualLines = 48;

    struct ColumnHead {
        std::size_t column;
        std::string_view text;
    };

    /// `moreHeads` follow "STOCK #" and "DESCRIPTION". A page has room for `lines` below its heading.
    PageFrame(const ReportRequest& request, std::string_view reportName, const std::vector<ColumnHead>& moreHeads,
              int lines = usualLines);

    /// Takes room for an entry, on a new page if the section changes or the entry does not fit, and answers the page
    /// to write it on.
    ColumnWriter& entry(Section section, int lines = 1);
    /// An empty line, unless the page is full.
    void spacer();
    /// The open page, for lines that take none of its room.
    ColumnWriter& page() { return page_; }
    /// That of the open page; none before the first entry.
    std::optional<Section> section() const { return section_; }

    ReportPages finish();

private:
    void beginPage(Section section);
    void endPage();

    std::string title_;
    std::string columnHeads_;
    int linesOnPage_;
    int linesLeft_ = 0;
    std::optional<Section> section_;
    ColumnWriter page_;
    ReportPages pages_;
};

}  // namespace office::veq
