#pragma once

// The gross sales report: the gross, pack and net of each deal.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// By salesperson, each run of deals under one name is a group with its subtotal.
void DoGrossSale(const Conditions& conditions, const Progress& progress, Report& report);
PrintedReport PrintGSR(const Report& report, const PrintJob& job);

}  // namespace office::orvlog
