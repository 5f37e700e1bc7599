#pragma once

#include <string>

#include "platform/runtime/message.h"

namespace office {

/// Turns a vehicle identification number into upper case and tests its check digit (49 CFR 565). An empty one passes;
/// one that fails adds a message.
bool CheckVin(std::string& vin, Messages& messages);

}  // namespace office
