#pragma once

#include "veq/reports/report.h"

namespace office::veq {

enum class WaterfallOf { WholeStock, EachStatus };

/// Wholesale value, cost and their difference, the largest difference first. The whole stock forms one list whichever
/// statuses are asked for; status by status, vehicles without one are left out.
ReportPages WaterFallList(const Database& inventory, const ReportRequest& request, WaterfallOf scope);

}  // namespace office::veq
