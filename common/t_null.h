#pragma once

#include <string>

#include "platform/database/value.h"

namespace office {

/// A field's value as text; the empty text for Null.
inline std::string TNull(const Value& value) {
    return value.text();
}

}  // namespace office
