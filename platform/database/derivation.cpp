#include "platform/database/derivation.h"

#include <algorithm>

namespace office {

bool Derivation::derives(std::string_view field) const {
    return std::ranges::find(fields, field) != fields.end();
}

void Derivation::apply(Row& row, const Row& stored, const Row& edited) const {
    const auto editsOne = [&](const std::string& field) { return stored[field] != edited[field]; };
    const auto inputDiffers = [&](const std::string& input) { return stored[input] != row[input]; };
    if (workOut && (std::ranges::any_of(fields, editsOne) || std::ranges::any_of(inputs, inputDiffers))) workOut(row);
}

}  // namespace office
