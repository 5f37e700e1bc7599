#pragma once

// The data page is the one text through which a contract-form program gets the deal. Those programs find a value only
// by its position, so the order of the sections and of their fields, and the form of each value, must never change.

#include <array>
#include <string>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/dealer.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

/// What the page carries of the worksheet's own controls, which have no place in the Deal.
struct WorksheetValues {
    bool chkPPInt = false;
    std::array<std::string, 14> txtCarIns;
    std::string lblStock;  ///< The path of the deal's file.
};

/// Seven sections, each a tag such as "M:", its fields with a "|" after each, and "<END>". Nothing is quoted, trimmed
/// or cut, but a "|" or "<END>" inside a value goes out as blanks. Sets FormArg, RVLengthTxt and LseIFFinTxt first.
std::string BuildDataPage(Integer formArgument, Deal& deal, const Settings& settings, const Dealer& dealer,
                          const WorksheetValues& worksheet);

}  // namespace office::kesta
