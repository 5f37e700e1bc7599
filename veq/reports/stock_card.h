#pragma once

// The stock card is a printed form that a dot-matrix printer fills in. The line spacing is set to 1/216 inch, so the
// paper is placed by counting line ends and reverse feeds.

#include <string>

#include "platform/database/table.h"

namespace office::veq {

/// All that the printer is sent for one card, from its set-up to its reset.
std::string stockCard(const Row& vehicle);

/// Each moves the loaded card a little, and by as much as the other.
std::string cardUp();
std::string cardDown();

}  // namespace office::veq
