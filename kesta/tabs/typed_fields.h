#pragma once

// What becomes of a text typed on the customer, vehicle and car-insurance tabs.

#include <string>
#include <string_view>

#include "kesta/foundation/deal_blocks.h"
#include "platform/runtime/date.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// A blank text gives an empty one; so does a refused date, with a message.
std::string completedDate(std::string_view typed, Messages& messages, Century century = Century::Ruled);

/// A birth date is never in the future. Also works out the party's age on `runDate`.
void storeBirthDate(PartyBlock& party, std::string_view typed, std::string_view runDate, Messages& messages);

/// Copies what the people of one household have in common: last name, address, county and home phone.
void copyHousehold(const PartyBlock& buyer, PartyBlock& other);

/// Completes the year and the licence's expiry. A serial number that fails its check is reported, and kept.
void storeVehicleField(VehicleSlot& vehicle, std::string VehicleSlot::*field, std::string_view typed,
                       Messages& messages);

}  // namespace office::kesta
