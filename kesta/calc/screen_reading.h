#pragma once

// From the entry boxes into the deal. A number too large for its variable raises, and the boxes after it stay unread.

#include "kesta/foundation/deal.h"
#include "kesta/foundation/entry_boxes.h"
#include "kesta/foundation/settings.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// Also completes the dates in their boxes, and gives a fresh deal the default term, days and plans with its first
/// rate.
void GetFinScreen(Deal& deal, const Settings& settings, RetailTexts& txtDeal, Messages& messages);

void GetLseScreen(Deal& deal, LeaseTexts& txtLease, Messages& messages);

}  // namespace office::kesta
