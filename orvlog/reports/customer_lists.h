#pragma once

// The lists of customers to follow up, and their mailing labels.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// Every buyer, in lines or as labels.
Report DoCustFile(const Conditions& conditions, const Progress& progress);
/// The buyers whose purchase, or the buyers and co-buyers whose birthday, falls on the days of the range.
Report DoAnnv_DOB(const Conditions& conditions, const Progress& progress);
/// The buyers who could have taken a service contract and did not.
Report DoSrvCnt(const Conditions& conditions, const Progress& progress);
Report DoModel(const Conditions& conditions, const Progress& progress);

/// Any of these lists but the labels.
PrintedReport PrintAnyRpt(const Report& report, const PrintJob& job);
/// The customer file that was built as labels, six lines to a label.
std::string PrintLabels(const Report& report);
/// For lining the label stock up.
std::string testLabels();

}  // namespace office::orvlog
