#pragma once

// The summary analysis: units, penetration and income of new vehicles, used ones and both.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// One block of figures for the dealership, or one for each salesperson.
void DoSummary(const Conditions& conditions, const Progress& progress, Report& report);
PrintedReport PrintSummary(const Report& report, const PrintJob& job);

}  // namespace office::orvlog
