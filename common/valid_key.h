#pragma once

#include "common/program.h"

namespace office {

/// What a box holds, and so which keys it takes. Backspace passes everywhere.
enum class FieldCode {
    Text,            ///< "S": blank to "z", without the double quote and the comma
    MultiLine,       ///< "M": as Text, with the comma and Enter
    Amount,          ///< "V": digits, "*", "+", "-" and "."
    WholeNumber,     ///< "N": digits
    Date,            ///< "D": digits and "/"
    SocialSecurity,  ///< "So": digits and "-"
    Code,            ///< "K": letters, digits and "-"
    Any,
};

/// The key filter of every box: answers whether the key is accepted, and sets a refused one to 0.
bool ValidKey(FieldCode field, int& keyAscii, Program program);

}  // namespace office
