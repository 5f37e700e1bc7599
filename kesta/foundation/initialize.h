#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/entry_boxes.h"
#include "kesta/foundation/settings.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// What the worksheet shows once the settings are read.
struct StartingScreen {
    /// Without a settings file the worksheet stays as designed: nothing is filled in, shown or hidden.
    bool settingsFound = false;
    /// The default fees and tax rate; a box without a default is empty.
    RetailTexts txtDeal;
    LeaseTexts txtLease;
    std::optional<std::string> txtPIDesc;
    /// The titles of the special-verbiage sets, from set 0 on; none without their file.
    std::vector<std::string> lblSVTitle;
};

/// Reads the settings, or takes the built-in ones, and copies their defaults into the new deal. The default add-on
/// rows are left to UpdateExtras. Never raises: a failure becomes a message.
StartingScreen Initialize(Deal& deal, Settings& settings, Messages& messages);

}  // namespace office::kesta
