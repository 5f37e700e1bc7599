#pragma once

// The inventory table, which the deal desk reads and adds to as well. Money, dates and numbers are stored as text,
// "######0.00" and "mm/dd/yyyy"; only CostDiff is a number.

#include <string>
#include <string_view>

#include "platform/database/database.h"

namespace office::veq {

/// From the inventory's own folder.
inline constexpr std::string_view DbPath = ".\\VEQDATA.mdb";

inline constexpr int costLineCount = 16;

/// The names of one cost line's fields.
struct CostFields {
    std::string date;
    std::string description;
    std::string amount;
    std::string firstAccount;
    std::string secondAccount;
    std::string postingMark;
};

/// Lines are numbered from 1.
CostFields costFields(int line);

const Table& inventoryTable();
/// Invoice and CostDiff, which are worked out from a vehicle's costs and wholesale value as the record window rolls
/// them up, and so are never typed.
const Derivation& workedOutFigures();
inline Database openInventory(std::string_view path = DbPath) {
    return {path, inventoryTable()};
}

void CreateVeqDb(std::string_view path);
/// Brings the table at DbPath to the current layout. A file that cannot be opened is left alone, without a word: the
/// record window reports it.
void CheckDbSchema();

}  // namespace office::veq
