#pragma once

// The two file forms in which the log was kept before it was a database.

#include <cstddef>
#include <string_view>

#include "orvlog/records/log_fields.h"
#include "platform/files/item_reader.h"

namespace office::orvlog {

/// Records of blank-filled fields, the first of them a header.
inline constexpr char fixedRecordFile[] = "\\KS\\ORV_DB.DBF";
inline constexpr std::size_t legacyRecordLength = 394;

/// One record of the fixed-record file. Texts keep their trailing blanks; a sale date that cannot be read is empty.
LogDeal readLegacyLogRec(std::string_view record);
bool isMarkedDeleted(const LogDeal& deal);

/// Deals of 41 items each, without a sale date.
inline constexpr char postFile[] = "\\KS\\VEQ.PST";

/// Raises "input past end" for a deal that is cut short.
LogDeal readPostedDeal(ItemReader& file);

}  // namespace office::orvlog
