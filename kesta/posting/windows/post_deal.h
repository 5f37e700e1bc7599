#pragma once

namespace office::kesta {

/// Asks the user, appends the open deal to the posting file, and finalizes the deal once its record is written.
void PostDeal();

}  // namespace office::kesta
