#pragma once

#include "platform/runtime/message.h"
#include "veq/records/settings.h"

namespace office::veq {

/// Creates or upgrades the inventory and loads the settings. Answers the failures, none of which stops the program.
Messages startUp(Settings& settings);

}  // namespace office::veq
