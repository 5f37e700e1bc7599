#pragma once

#include "veq/reports/report.h"

namespace office::veq {

/// What each vehicle cost: its original cost, every cost line that carries anything, and the total.
ReportPages FullList(const Database& inventory, const ReportRequest& request, const Order& order);
/// The same for one vehicle, whichever statuses are asked for. No pages when there is no such vehicle.
ReportPages fullListOfOne(const Database& inventory, const ReportRequest& request, std::string_view stockNumber);

}  // namespace office::veq
