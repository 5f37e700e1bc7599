#pragma once

// The F&I log report: the terms, reserves and other profit of each deal.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// Two lines and an empty one for each deal. It has no groups: the salesperson only orders the deals of one day.
void DoKSLog(const Conditions& conditions, const Progress& progress, Report& report);
/// One line of 134 columns for each deal.
PrintedReport PrintKSLog(const Report& report, const PrintJob& job);

}  // namespace office::orvlog
