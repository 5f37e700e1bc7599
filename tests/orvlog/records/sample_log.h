#pragma once

#include <string>
#include <vector>

#include "orvlog/records/log_table.h"
#include "platform/runtime/text.h"

namespace office::orvlog {

inline Database openLog() {
    return Database(DbPath, logTable());
}

inline void logSale(const std::string& lastName, const std::string& stock, const std::string& sold = "03/01/2024") {
    Row row(logTable());
    row.set("ByLName", lastName).set("StkNbr", stock).set("LNKey", lastName + stock).set("DateSold", sold);
    openLog().insert(row);
}

inline Row loggedDeal(const std::string& stock) {
    return openLog().find({"StkNbr", Is::Equal, stock}).value();
}

/// In the order of the key, without trailing blanks.
inline std::vector<std::string> stockNumbers(std::string_view path = DbPath) {
    std::vector<std::string> numbers;
    for (const Row& row : Database(path, logTable()).rows()) numbers.push_back(trimRight(row.text("StkNbr")));
    return numbers;
}

/// A deal of the fixed-record file.
inline std::string legacyRecord(const std::string& sold, const std::string& lastName, const std::string& stock) {
    std::string record = blanks(394);
    const std::pair<std::size_t, std::string> texts[] = {
        {1, sold},       {9, lastName}, {24, "COLAST"}, {39, "FIRST"}, {54, "COFIRST"},   {122, "01/02/1960"},
        {132, "  /  /"}, {167, "DOE"},  {200, " 48"},   {213, "BNK"},  {216, "  1500.5"}, {236, stock},
        {244, "U95"},    {265, "VIN"},  {283, "-1"},    {363, "2"},    {373, "3"},        {383, "         4XX"},
    };
    for (const auto& [position, text] : texts) record.replace(position - 1, text.size(), text);
    return record;
}

/// A deal of the post file whose items are their own numbers, but for the name, the stock number and two empty ones.
inline std::string postedDeal(const std::string& lastName, const std::string& stock) {
    return '"' + lastName + "\",2,3,4,\"5, REAR\",6,7,8,9,10,11,12,13,14,Y,N,17,18,19,\"" + stock +
           "\",U,22,23,24,25\r\n26,27,28,29,30,31,32,33,34,\"\",,37,38,39,40,41\r\n";
}

}  // namespace office::orvlog
