#pragma once

// The loan database belongs to the loan-tracking product. The deal desk never creates it, and only adds rows.

#include <string_view>

#include "kesta/foundation/deal.h"
#include "platform/database/table.h"

namespace office::kesta {

inline constexpr char loanFile[] = "..\\PK\\PK_Loan.MDB";

/// Table PKLoan, as far as the deal desk writes it: every value as text, and no sizes, which are the owner's.
const Table& loanTable();

/// Adds the deal's retail side as a loan; a deal without a payment schedule becomes monthly. False, with nothing
/// stored, when the loan number is in use. Raises when the database cannot be written or refuses a value.
[[nodiscard]] bool addLoan(Deal& deal, std::string_view loanNumber);

}  // namespace office::kesta
