#pragma once

#include <string_view>

#include "platform/forms/design.h"

namespace office {

/// The screen's work area. It is always 9000 twips high and as wide as its shape makes it; fonts scale with it, so a
/// window looks the same on every monitor.
struct Screen {
    Twips width = 0;
    Twips height = 0;
};

Screen screen();
/// For tests: a screen of that shape, drawn `pixelsHigh` pixels high.
void setScreen(Screen size, int pixelsHigh = 1080);

Twips textWidth(std::string_view text, const Font& font);

/// The pointer is an hourglass while one exists, except over message boxes and modal windows.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace office
