#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/window.h"

namespace office {

/// The window's controls in tab order (step 1) or against it (-1), from the one after the focused control to that one.
std::vector<Control*> controlsInTurn(const Window& window, int step);

/// Decides which control has the focus and when it hears of that. Qt's own focus only follows: it would raise events
/// for every menu and message box, and too late for a fast click.
class Focus {
public:
    static Focus& instance();

    /// Runs `work` as a handler. When the outermost one returns, the queued focus events run.
    void handle(const std::function<void()>& work);
    /// For something the user does: as handle(), after whatever is queued.
    void handleInput(const std::function<void()>& work);
    /// For a command: as handle(), after the focused control has been left.
    void handleCommand(const std::function<void()>& work);
    /// Waits in a modal window, whose handlers are outermost ones again.
    void waitIn(Window& window);

    void runQueued();
    /// Runs the focused control's LostFocus now. It keeps its place, and is entered again after the handler.
    void leave();
    void moveTo(Control& control);
    /// To the next tab stop (1) or the previous one (-1).
    void moveOn(Window& window, int step);
    /// After a control was shown, hidden, enabled or disabled.
    void keepUsable(Window& window);

    Window* front() const;
    void bringToFront(Window& window);
    /// After the window was hidden.
    void withdraw(Window& window);
    /// Drops the window and all that is queued for it.
    void forget(Window& window);
    void keep(std::unique_ptr<Window> window) { kept_.push_back(std::move(window)); }
    /// Deletes the kept windows that have unloaded, and tells when none is shown. Not inside a handler.
    void tidyUp();

    /// The loaded windows; the last is in front.
    const std::vector<Window*>& windows() const { return windows_; }
    /// A window that has just loaded, behind all the others.
    void enlist(Window& window) { windows_.insert(windows_.begin(), &window); }
    void whenLastWindowGone(std::function<void()> work) { onLastWindowGone_ = std::move(work); }
    /// For each box and modal window, so that a caller can tell whether one came in between.
    void interrupt() { ++interruptions_; }
    int interruptions() const { return interruptions_; }

private:
    struct Pending {
        Control* control;
        bool got;
    };

    void hold(Control* control);
    void resume();
    void settleLater();

    std::deque<Pending> queue_;
    /// Has had or will get GotFocus, and no LostFocus since.
    Control* holder_ = nullptr;
    bool leaving_ = false;
    int depth_ = 0;
    Window* modalWindow_ = nullptr;
    bool settlePosted_ = false;
    std::vector<std::unique_ptr<Window>> kept_;
    std::vector<Window*> windows_;
    std::function<void()> onLastWindowGone_;
    int interruptions_ = 0;
};

}  // namespace office
