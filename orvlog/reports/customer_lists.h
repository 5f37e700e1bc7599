#pragma once

// The lists of customers to follow up, and their mailing labels.

#include "orvlog/reports/page_frame.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// Every buyer, in lines or as labels.
void DoCustFile(const Conditions& conditions, const Progress& progress, Report& report);
/// The buyers whose purchase, or the buyers and co-buyers whose birthday, falls on the days of the range.
void DoAnnv_DOB(const Conditions& conditions, const Progress& progress, Report& report);
/// The buyers who could have taken a service contract and did not.
void DoSrvCnt(const Conditions& conditions, const Progress& progress, Report& report);
void DoModel(const Conditions& conditions, const Progress& progress, Report& report);

/// Any of these lists but the labels.
PrintedReport PrintAnyRpt(const Report& report, const PrintJob& job);
/// The customer file that was built as labels, six lines to a label.
std::string PrintLabels(const Report& report);
/// For lining the label stock up.
std::string testLabels();

}  // namespace office::orvlog
