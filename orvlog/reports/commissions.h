#pragma once

// The commission report: the units and commissions of each salesperson, or of each ASM.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// One line for each person, in the order in which they were first credited.
void DoCommRpt(const Conditions& conditions, const Progress& progress, Report& report);
PrintedReport PrintComm(const Report& report, const PrintJob& job);

}  // namespace office::orvlog
