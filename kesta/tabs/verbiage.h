#pragma once

// Special verbiage: standard wording for the add-on descriptions, kept as seven sets in one file.

#include <array>
#include <string>

#include "kesta/foundation/deal_blocks.h"

namespace office::kesta {

inline constexpr char verbiageFile[] = ".\\SpVerb.DAT";
inline constexpr int verbiageSetCount = 7;
inline constexpr int verbiageLineCount = 5;

struct VerbiageSet {
    std::string title;
    std::array<std::string, verbiageLineCount> lines;

    bool operator==(const VerbiageSet&) const = default;
};

using Verbiage = std::array<VerbiageSet, verbiageSetCount>;

/// Raises when the file cannot be read. What a short file lacks is blank.
Verbiage readVerbiage();
/// Replaces the file in one step, or raises and leaves the old one whole.
void writeVerbiage(const Verbiage& sets);

/// Makes the set's lines, up to its last filled one, the descriptions of the rows from `firstRow` on, locked or not.
/// Answers false, and changes nothing, when they would run past the last row.
bool insertVerbiage(const VerbiageSet& set, ExtrasTable& rows, int firstRow);

}  // namespace office::kesta
