#pragma once

// What the groups of the configuration panel have in common.

#include <string>

#include "platform/forms/controls.h"

namespace office::kesta::config {

inline constexpr Twips margin = 120;
inline constexpr Twips lineHeight = 255;

/// A control's place on a line of its frame, counted from 0.
inline Rect onLine(int line, Twips left, Twips width) {
    return {left, 250 + 285 * line, width, lineHeight};
}

/// A frame's height for so many lines.
constexpr Twips frameHeight(int lines) {
    return 310 + 285 * lines;
}

}  // namespace office::kesta::config
