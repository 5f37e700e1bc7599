#pragma once

// Figures for the columns of a printout: formatted by a picture and right-aligned. A figure that is too wide for its
// column keeps its leftmost characters.

#include <string>
#include <string_view>

#include "platform/runtime/picture.h"

namespace office {

/// The column is as wide as the picture, and one wider for a picture of eight or more whole places.
std::string Using(std::string_view picture, const Decimal& value);
/// A text that is a number is formatted as one; any other is only aligned.
std::string Using(std::string_view picture, std::string_view text);

namespace veq {

/// The inventory's own: the value comes first and the column is never wider than the picture.
std::string Using(double value, std::string_view picture);

}  // namespace veq
}  // namespace office
