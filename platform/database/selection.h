#pragma once

// Texts are compared and ordered without regard to case and trailing blanks. Null sorts first and meets no condition.

#include <optional>
#include <string>
#include <vector>

#include "platform/database/value.h"

namespace office {

enum class Is { Equal, Greater, Less };

/// As in {"StkNbr", Is::Equal, stockNumber}. The value is only ever a value, whatever characters it holds.
struct Condition {
    std::string field;
    Is comparison;
    Value value;
};

enum class Direction { Ascending, Descending };

struct SortKey {
    std::string field;
    Direction direction = Direction::Ascending;
    /// A text field that holds month/day/year goes by the calendar; what is no date counts as Null.
    bool asDate = false;
};

/// Ties, and all rows of an empty order, follow the primary key.
using Order = std::vector<SortKey>;

/// As in {.order = {{"Status"}, {"CostDiff", Direction::Descending}}}.
struct Selection {
    Order order;
    std::optional<Condition> where;
    /// The fields to read; the others stay Null. None: all. A long walk is the faster the fewer it reads.
    std::vector<std::string> fields;
};

}  // namespace office
