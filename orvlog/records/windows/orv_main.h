#pragma once

// What the log program's windows share. Rules take these as arguments instead.

#include <string>

#include "orvlog/records/settings.h"
#include "orvlog/reports/report_kind.h"

namespace office::orvlog {

inline constexpr char VerText[] = "VER8.10";

inline std::string DlrName = defaultDealerName;
/// "mm/dd/yyyy", as of the record window's loading.
inline std::string TodayDate;
/// What the report window is opened for.
inline ReportKind RptKind = ReportKind::KSLog;
inline LetterKind LtrKind = LetterKind::DealershipThanks;

}  // namespace office::orvlog
