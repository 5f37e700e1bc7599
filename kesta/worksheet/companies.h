#pragma once

// From the list files' entries to the deal.

#include <set>
#include <string>
#include <string_view>

#include "dornel/list_files.h"
#include "kesta/foundation/deal_side.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// The damaged company lines that a desk has told of. The lessors are read at start and again at the first switch to
/// the lease screen, and a line left out is said once.
class ToldDamage {
public:
    /// Whether the failure has yet to be told; once asked, it has been.
    bool isNew(const RuntimeError& failure) { return told_.insert(failure.description()).second; }

private:
    std::set<std::string> told_;
};

/// Raises the failure of a company list that the desk offers as far as it could be read, saying so where companies
/// after a damaged one are left out, unless that damage has been told.
void raiseOfferedListFailure(const dornel::Reading<dornel::Companies>& companies, ToldDamage& told);

/// The company's twenty address and number values.
FinCoRec addressesOf(const dornel::Company& company);

/// Takes a lessor's addresses, rules, rate, miles, fees and forms into the lease. Raises, and changes nothing, when one
/// of its numbers is out of range.
void takeLessor(const dornel::Company& lessor, Deal& deal);

/// A rate of 0 alone does not say so: a lessor may offer one.
bool hasNoLessor(const Deal& deal);
/// Takes the first lessor of the list file that is marked as the default, else its last.
void FindDefaultFinCo(Deal& deal, ToldDamage& told, Messages& messages);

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
