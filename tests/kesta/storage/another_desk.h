#pragma once

#include "kesta/storage/deal_store.h"

namespace office::kesta {

/// The claim of a desk whose user answers Yes to every question, and whose own file is `ownFile`.
inline StoreClaim agreeingClaim(KeptFile ownFile = {}) {
    return {std::move(ownFile),
            {.isLogged = [](std::string_view) { return false; }, .agrees = [](const Message&, bool) { return true; }}};
}

/// Stores the deal as another desk does whose user lets go whatever stands under the stock number.
inline Deal storeAsAnotherDesk(StoredDeal stored, const DealName& name, Messages& messages) {
    StoreClaim claim = agreeingClaim();
    return *storeDeal(std::move(stored), name, claim, messages);
}

}  // namespace office::kesta
