#pragma once

// A control's Tag says how it follows its container on a large screen: it starts with the container's code ("D:"),
// and may hold "L%" (keep the right edge in proportion, not the left) or "W%" (scale the width too). A container's Tag
// holds the size it was designed at: "H#5740W#9435".

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/window.h"

namespace office {

/// Taller than the 7200 twips that the windows are designed for.
bool screenIsLarge();

/// Windows take their size from the screen, and panels from their window, by a divisor; the fraction of a twip is cut.
inline Twips fractionOf(Twips length, double divisor) {
    return static_cast<Twips>(length / divisor);
}

struct ScaledArea {
    std::string code;
    const Control& container;
    bool topOnly = false;  ///< Its controls keep their left, width and height.
};

/// May change a control's font, and answers the height it is to have.
using SizeRule = std::function<Twips(Control&)>;

/// "MS Serif" controls become 280 high with an 8-point font.
Twips enlargeSerifControls(Control& control);
/// Controls that are 240 high become 280 high with an 8-point font.
Twips enlargeShortControls(Control& control);

struct ScalingProfile {
    std::vector<ScaledArea> areas;
    SizeRule sizeRule;
    std::function<void()> before;
    std::function<void()> after;
};

class WindowScaler {
public:
    explicit WindowScaler(Window& window) : window_(window) {}

    /// On a large screen, moves the areas' controls to their proportional places, each only once however often this is
    /// called. The containers must have their run-time size.
    void AdjToScreen(const ScalingProfile& profile);

private:
    Window& window_;
    std::set<const Control*> scaled_;
};

}  // namespace office
