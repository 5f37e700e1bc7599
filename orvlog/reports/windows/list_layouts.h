#pragma once

// The captions around each report's list. They are placed by the list's own columns, which count from 1.

#include <vector>

#include "orvlog/reports/report_kind.h"
#include "orvlog/reports/windows/panel_design.h"

namespace office::orvlog {

struct ColumnCaption {
    int index;  ///< In the panel's array of labels.
    const char* text;
    int row;
    int firstColumn;
    int lastColumn;
    Align align = Align::Right;
};

/// A line of figures under the list, after its caption.
struct FootLine {
    ColumnCaption caption;
    const char* name;
    int firstColumn;
    const char* placeholder = "";
};

struct ListLayout {
    PanelKind panel;
    const char* list;
    /// The array of labels; its first four are the title, "From", "To" and the kind of vehicle.
    const char* labels;
    const char* dates;
    std::vector<ColumnCaption> heads;
    /// The totals, then the averages.
    std::vector<FootLine> feet;
};

const ListLayout& listLayoutOf(ReportKind kind);

}  // namespace office::orvlog
