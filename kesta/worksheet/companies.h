#pragma once

// From the list files' entries to the deal.

#include <string_view>

#include "dornel/list_files.h"
#include "kesta/foundation/deal_side.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// Raises the failure of a company list that the desk offers as far as it could be read, saying so where companies
/// after a damaged one are left out.
void raiseOfferedListFailure(const dornel::Reading<dornel::Companies>& companies);

/// The company's twenty address and number values.
FinCoRec addressesOf(const dornel::Company& company);

/// Takes a lessor's addresses, rules, rate, miles, fees and forms into the lease. Raises, and changes nothing, when one
/// of its numbers is out of range.
void takeLessor(const dornel::Company& lessor, Deal& deal);

/// A rate of 0 alone does not say so: a lessor may offer one.
bool hasNoLessor(const Deal& deal);
/// Takes the first lessor of the list file that is marked as the default, else its last.
void FindDefaultFinCo(Deal& deal, Messages& messages);

/// Whether the lessor leaves the customer's miles as typed; the others start them at their maximum.
bool keepsCustomerMiles(const Deal& deal);

/// Whether the retail finance company charges a loan processing fee.
bool chargesProcessingFee(const Deal& deal);

/// What the service-contract pickers show until something is chosen.
inline constexpr char noServiceCompany[] = "SRV CNT NAME";
inline constexpr char noServiceTerms[] = "SRV CNT TERMS";

void chooseServiceCompany(std::string_view name, Deal& deal, const DealSide& side);
/// Also splits the terms at their first "/" into SrvMonths and SrvMiles.
void chooseServiceTerms(std::string_view terms, Deal& deal, const DealSide& side);

}  // namespace office::kesta
