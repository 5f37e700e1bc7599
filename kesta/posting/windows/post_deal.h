#pragma once

namespace office::kesta {

/// Asks the user, stores the open deal, appends it to the posting file, and finalizes the deal once its record is
/// written.
void PostDeal();

}  // namespace office::kesta
