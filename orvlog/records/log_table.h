#pragma once

// The log's one table, which Orvlog creates and edits, its reports read, and the deal desk adds to.

#include <string>

#include "orvlog/records/log_fields.h"
#include "platform/database/database.h"

namespace office::orvlog {

/// As seen from Orvlog's own folder.
inline constexpr char DbPath[] = ".\\ORVLOG.MDB";

/// Table Orv. LNKey and StkNbr are each unique.
const Table& logTable();

const std::string& nameOf(LogField field);
/// Each text as it stands, but an empty date, Delivered or AdminFee as Null. Raises for a date that is none.
Row logRow(const LogDeal& deal);

/// Creates an empty log. Raises when that fails or the file exists.
void MakeDBFile(std::string_view path);
/// Gives an empty log the current layout, and appends the fields that an older one with rows lacks. A file that is
/// locked, damaged or foreign is left untouched, for whoever opens it next to report.
void UpgradeDB();

}  // namespace office::orvlog
