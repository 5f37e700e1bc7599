#pragma once

#include <string>

#include "platform/forms/controls.h"

namespace office {

/// Tells a box that the user typed in from one that they merely passed through: clicked or tabbed into and left
/// without typing. Such a box gets back the text that it had before it was entered, whatever its entry rule showed
/// meanwhile, and its leaving rule is not to run, so that no record changes because it was looked at.
class PassingThrough {
public:
    /// Watches the box's keys after the handlers that it has so far, so that a key which they refuse is no typing.
    /// Nor is Enter or Esc, which a box may let through but which type nothing.
    void watch(TextBox& box, const Trap& trap);

    /// For the box's GotFocus: before its entry rule changes the text, and after.
    void entering(const TextBox& box);
    void entered(const TextBox& box);
    /// For its LostFocus: answers whether the box was passed through, having put its text back.
    bool putBack(TextBox& box);

private:
    const TextBox* box_ = nullptr;
    std::string before_;
    std::string shown_;
    bool typed_ = false;
};

}  // namespace office
