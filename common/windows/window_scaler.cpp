#include "common/windows/window_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr Twips designScreenHeight = 7200;
constexpr Twips shortHeight = 240;
constexpr Twips enlargedHeight = 280;
constexpr double enlargedFontSize = 8;

Twips enlarge(Control& control) {
    control.setFontSize(enlargedFontSize);
    return enlargedHeight;
}

/// One direction of a container.
struct Scale {
    double designed;
    double current;

    Twips operator()(Twips length) const {
        return length == 0 || designed == 0 ? length : static_cast<Twips>(std::floor(current / (designed / length)));
    }
};

double designedSize(const Control& container, std::string_view marker) {
    return Val(left(after(container.tag(), marker), 4));
}

void scale(Control& control, const ScaledArea& area, const SizeRule& sizeRule) {
    const Scale across{designedSize(area.container, "W#"), static_cast<double>(area.container.width())};
    const Scale down{designedSize(area.container, "H#"), static_cast<double>(area.container.height())};
    const Rect was = control.rect();
    const Twips height = sizeRule ? sizeRule(control) : was.height;

    if (area.topOnly) return control.setTop(down(was.top));
    control.move({.left = contains(control.tag(), "L%") ? across(was.right()) - was.width : across(was.left),
                  .top = down(was.top),
                  .width = contains(control.tag(), "W%") ? across(was.width) : was.width,
                  .height = height});
}

}  // namespace

bool screenIsLarge() {
    return screen().height > designScreenHeight;
}

Twips enlargeSerifControls(Control& control) {
    return control.font().name == "MS Serif" ? enlarge(control) : control.height();
}

Twips enlargeShortControls(Control& control) {
    return control.height() == shortHeight ? enlarge(control) : control.height();
}

void WindowScaler::AdjToScreen(const ScalingProfile& profile) {
    if (!screenIsLarge()) return;

    std::vector<std::pair<Control*, const ScaledArea*>> waiting;
    for (Control* control : window_.controls()) {
        const auto area = std::ranges::find_if(
            profile.areas, [&](const ScaledArea& candidate) { return control->tag().starts_with(candidate.code); });
        if (area != profile.areas.end() && scaled_.insert(control).second) waiting.emplace_back(control, &*area);
    }
    if (waiting.empty()) return;

    if (profile.before) profile.before();
    for (const auto& [control, area] : waiting) scale(*control, *area, profile.sizeRule);
    if (profile.after) profile.after();
}

}  // namespace office
