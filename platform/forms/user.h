#pragma once

#include "platform/forms/message_box.h"

namespace office {

class Window;

/// The one door through which a program waits for whoever sits at it. Tests put a script in the user's place.
class User {
public:
    virtual ~User() = default;

    virtual Answer answer(const Message& message, Buttons buttons, std::optional<Answer> preferred) = 0;
    virtual std::optional<std::string> enter(const Message& prompt, std::string_view text) = 0;
    /// Returns once the modal window is hidden or unloaded.
    virtual void workIn(Window& window) = 0;
};

User& user();
/// Null brings the real user back.
void setUser(User* replacement);

}  // namespace office
