#pragma once

#include <utime.h>

#include <ctime>
#include <string>
#include <vector>

#include "kesta/storage/deal_name.h"
#include "kesta/storage/pending_index.h"
#include "platform/database/database.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace office::kesta {

inline std::vector<std::string> dealFiles(std::string_view folder = dealFolder) {
    return listFiles(folder, "*.?");
}

/// Each row as "4512 SAMPLE".
inline std::vector<std::string> indexedDeals() {
    std::vector<std::string> deals;
    for (const Row& row : Database(pendingIndexPath(), pendingTable()).rows())
        deals.push_back(row.text("StkNbr") + " " + row.text("ByLName"));
    return deals;
}

/// Makes a file of the deal folder look as if it was written at noon of that day.
inline void backdate(const std::string& fileName, Date day) {
    std::tm noon{.tm_hour = 12, .tm_mday = day.day(), .tm_mon = day.month() - 1, .tm_year = day.year() - 1900};
    const utimbuf times{.modtime = std::mktime(&noon)};
    utime(nativePath(dealFolder + fileName).c_str(), &times);
}

}  // namespace office::kesta
