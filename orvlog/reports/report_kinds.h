#pragma once

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

struct ReportDefinition {
    ReportKind kind;
    const char* windowCaption;
    const char* title;
    /// Fills an empty report. Raises when the log cannot be read; the lines made by then stay, without totals.
    void (*build)(const Conditions&, const Progress&, Report&);
    PrintedReport (*print)(const Report&, const PrintJob&);
    /// In the program's folder, for printing to a file.
    const char* file;
    const char* printErrorTitle;
};

/// Raises for the letters, which are no list to print.
const ReportDefinition& definitionOf(ReportKind kind);

}  // namespace office::orvlog
