#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/database/database.h"

namespace office {

/// Another copy of a program, on another machine, with one row of the same database on its screen. It reads the row as
/// it starts, and stores a change of a field as its record window would when the user moves on.
class SecondCopy {
public:
    SecondCopy(std::string_view path, const Table& table, const Condition& row)
        : database_(path, table), rows_(database_.recordset()) {
        if (!rows_.findFirst(row)) throw std::invalid_argument("the second copy finds no such row");
    }

    void change(std::string_view field, const Value& value) {
        rows_.set(field, value);
        rows_.update();
    }

private:
    Database database_;
    Recordset rows_;
};

}  // namespace office
