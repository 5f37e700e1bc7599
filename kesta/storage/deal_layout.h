#pragma once

#include <vector>

#include "kesta/storage/deal_items.h"
#include "kesta/storage/stored_deal.h"

namespace office::kesta {

using Items = std::vector<Item>;

/// Every item of a deal file in its order, tied to the variables of one StoredDeal. Stored deals and the contract-form
/// programs rely on this order.
struct DealLayout {
    explicit DealLayout(StoredDeal& stored);

    /// The eleven lines, as far as every file has them.
    std::vector<Items> lines;
    /// The groups that continue the last line. An older file may end before any of them.
    std::vector<Items> additions;
    /// The last group, which only a deal with typed premiums has.
    Items typedPremiums;
};

}  // namespace office::kesta
