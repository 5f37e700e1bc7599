#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/table.h"

namespace office {

/// Fields that a program works out from others of the same row, its inputs, as an invoice from its costs. Nobody types
/// them, so nobody is asked about them when two users change one row: a write works them out again from the row as it
/// is finally stored, inside the same transaction, wherever that row's inputs differ from the row that was read,
/// whichever user changed them, or the write changes one of the fields itself. Another write leaves them as stored.
struct Derivation {
    std::vector<std::string> fields;
    std::vector<std::string> inputs;
    std::function<void(Row& row)> workOut;

    bool derives(std::string_view field) const;
    /// Works the fields out in `row`, the row to be stored, where its inputs differ from `stored`, the row that was
    /// read, or where `edited` has changed one of the fields from `stored`.
    void apply(Row& row, const Row& stored, const Row& edited) const;
};

}  // namespace office
