#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace office {

/// A private X display for the real programs, which open on it while it exists and end when it goes.
/// Windows are named by a regular expression for their title. Every wait gives up, and raises, in the end.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Starts the program at the suite path `path` on this display, as a child of this process, and answers that.
    pid_t start(std::string_view path) const;

    /// Waits for the window and gives it the keyboard.
    void enter(const std::string& title) const;
    void waitUntilGone(const std::string& title) const;
    /// Waits for a box or small window, presses the keys in it, and waits for it to go.
    void answer(const std::string& title, std::string_view keys) const;
    /// Each program that ends counts once. Raises if it crashed or failed.
    void waitForAProgramToEnd() const;

    /// Keys by their X names, parted by blanks: "Tab Return ctrl+F1 alt+s".
    void press(std::string_view keys) const;
    void type(const std::string& characters) const;
    /// Types each text and a Tab; an empty one passes its box.
    void fillIn(const std::vector<std::string>& boxes) const;

private:
    pid_t server_;
};

}  // namespace office
