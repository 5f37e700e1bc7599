#pragma once

// The hand-off file of the dealer-management system. Records are only ever appended.

#include <cstddef>
#include <string>

#include "kesta/foundation/deal.h"

namespace office::kesta {

inline constexpr char postingFile[] = ".\\ORVS.DAT";
inline constexpr std::size_t postingRecordLength = 502;

/// A deal without a stock number is not posted.
bool canBePosted(const Deal& deal);

/// The deal has one cash value for both trades, and the record one for each, so the user is asked to part it.
bool hasSecondTrade(const Deal& deal);
std::string secondTradeQuestion(const Deal& deal);

/// The record of the deal's active side. A figure too wide for its field loses decimals; if that is not enough, this
/// raises an overflow that names it.
std::string PostRec(const Deal& deal, Currency secondTradeAcv);

/// Appends the deal's record while other desks wait. False, with nothing written, when the file has a record whose
/// stock number begins with the same six characters.
[[nodiscard]] bool appendPosting(const Deal& deal, Currency secondTradeAcv);

}  // namespace office::kesta
