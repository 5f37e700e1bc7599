#pragma once

#include <string>
#include <string_view>

#include "common/program.h"
#include "platform/runtime/date.h"
#include "platform/runtime/message.h"

namespace office {

/// Completes a typed date to "mm/dd/yyyy". A text that is refused gives an empty answer and a message.
std::string FixDate(std::string_view typed, Program program, Messages& messages, Century century = Century::Ruled);

/// Completes a typed model year to four digits, two digits as dates do; no year at all is 2000.
std::string fixYear(std::string_view typed);

/// Age by calendar years, so that someone born in December is a year older from January 1. A blank date gives 0; so
/// does one that cannot be read, with messages.
int AgeCalc(std::string_view birthDate, std::string_view runDate, Messages& messages);

}  // namespace office
