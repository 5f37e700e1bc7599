#include "platform/forms/event.h"

#include "platform/forms/native/focus.h"

namespace office {

Trap Trap::plain(std::string_view title) {
    Trap trap(title);
    trap.icon = Icon::None;
    trap.recordsError = false;
    return trap;
}

bool trapped(const Trap& trap, const std::function<void()>& routine) {
    std::optional<RuntimeError> failure;
    Focus::instance().handle([&] {
        failure = failureOf(routine);
        if (!failure) return;
        showMessage({failure->description(), trap.title, trap.icon, trap.recordsError ? failure->number() : 0});
    });
    return !failure;
}

}  // namespace office
