#pragma once

#include <string>
#include <vector>

#include "platform/runtime/error.h"

namespace office {

enum class Icon { None, Critical, Question, Exclamation, Information };

/// Something to tell the user. Rules collect messages; windows show them.
struct Message {
    std::string text;
    std::string title;  ///< Empty: the program's name.
    Icon icon = Icon::None;
    int errorNumber = 0;  ///< Not 0: showing the message also records this as the program's last error.

    bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

/// The standard report of an error trapped by the routine called `title`.
inline Message errorMessage(std::string_view title, const RuntimeError& error) {
    return {error.description(), std::string(title), Icon::Critical, error.number()};
}

}  // namespace office
