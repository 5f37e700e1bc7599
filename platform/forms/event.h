#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/message.h"

namespace office {

/// How an error that ends a handler is reported. Usually just the title: onClick("BALLOON CMD", ...).
struct Trap {
    Trap(const char* title) : title(title) {}
    Trap(std::string_view title) : title(title) {}
    Trap(std::string title) : title(std::move(title)) {}

    /// A box with no icon, whose error is not recorded as the program's last.
    static Trap plain(std::string_view title);

    std::string title;  ///< Empty: the program's name.
    Icon icon = Icon::Critical;
    bool recordsError = true;
};

/// Runs `routine` as a handler is run: an error ends it and is shown in one box. Answers whether it ran to its end.
bool trapped(const Trap& trap, const std::function<void()>& routine);

/// Calling an event registers a handler, which may take the event's arguments or none.
template <typename... Arguments>
class Event {
public:
    template <typename Handler>
    void operator()(Trap trap, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Arguments...>) {
            handlers_.push_back({std::move(trap), std::move(handler)});
        } else {
            handlers_.push_back({std::move(trap), [handler](Arguments...) mutable { handler(); }});
        }
    }

    /// Runs the handlers in the order of their registration.
    void raise(Arguments... arguments) const {
        for (const Registration& handler : std::vector(handlers_)) {
            trapped(handler.trap, [&] { handler.run(arguments...); });
        }
    }

private:
    struct Registration {
        Trap trap;
        std::function<void(Arguments...)> run;
    };

    std::vector<Registration> handlers_;
};

}  // namespace office
