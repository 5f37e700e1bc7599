#include "platform/forms/native/focus.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

#include "platform/forms/message_box.h"
#include "platform/forms/user.h"

namespace office {

std::vector<Control*> controlsInTurn(const Window& window, int step) {
    std::vector<Control*> order = window.controls();
    if (step < 0) std::ranges::reverse(order);
    const auto active = std::ranges::find(order, window.activeControl());
    if (active != order.end()) std::rotate(order.begin(), active + 1, order.end());
    return order;
}

Focus& Focus::instance() {
    static Focus focus;
    return focus;
}

void Focus::handle(const std::function<void()>& work) {
    const QScopedValueRollback inside(depth_, depth_ + 1);
    work();
    if (depth_ > 1) return;
    runQueued();
    resume();
    runQueued();
    settleLater();
}

void Focus::handleInput(const std::function<void()>& work) {
    handle([&] {
        runQueued();
        work();
    });
}

void Focus::handleCommand(const std::function<void()>& work) {
    handle([&] {
        leave();
        work();
    });
}

void Focus::waitIn(Window& window) {
    interrupt();
    const QScopedValueRollback outermost(depth_, 0);
    const QScopedValueRollback modal(modalWindow_, &window);
    const QScopedValueRollback entering(leaving_, false);
    handle([] {});
    if (window.shown()) user().workIn(window);
}

void Focus::runQueued() {
    // Two handlers that pass the focus back and forth must not hang the program.
    constexpr int longestChain = 1000;
    const QScopedValueRollback inside(depth_, depth_ + 1);
    for (int count = 0; !queue_.empty(); ++count) {
        if (count == longestChain) {
            queue_.clear();
            showMessage(errorMessage("", RuntimeError(ErrorCode::Internal, "focus events keep raising one another")));
            return;
        }
        const Pending next = queue_.front();
        queue_.pop_front();
        (next.got ? next.control->onGotFocus : next.control->onLostFocus).raise();
    }
}

void Focus::leave() {
    runQueued();
    const QScopedValueRollback leaving(leaving_, true);
    hold(nullptr);
    runQueued();
}

void Focus::hold(Control* control) {
    if (control == holder_) return;
    if (holder_) queue_.push_back({holder_, false});
    if (control) queue_.push_back({control, true});
    holder_ = control;
    if (depth_ == 0) settleLater();
}

void Focus::resume() {
    // The window beneath a modal one is entered again only after the handler that showed it.
    if (leaving_ || (modalWindow_ && !modalWindow_->shown())) return;
    if (Window* window = front()) hold(window->activeControl_);
}

void Focus::moveTo(Control& control) {
    Window& window = control.window();
    window.activeControl_ = &control;
    control.focusWidget()->setFocus(Qt::OtherFocusReason);
    if (&window == front()) resume();
}

void Focus::moveOn(Window& window, int step) {
    const std::vector<Control*> order = controlsInTurn(window, step);
    const auto next = std::ranges::find_if(order, [](const Control* control) {
        return control->takesFocus() && control->usable() && control->stopsTab();
    });
    if (next != order.end()) moveTo(**next);
}

void Focus::keepUsable(Window& window) {
    const auto served = [&] { return window.activeControl_ && window.activeControl_->usable(); };
    if (!window.shown() || served()) return;
    moveOn(window, 1);
    if (served()) return;
    window.activeControl_ = nullptr;
    if (&window == front()) resume();
}

Window* Focus::front() const {
    const auto last = std::find_if(windows_.rbegin(), windows_.rend(), [](Window* window) { return window->shown(); });
    return last == windows_.rend() ? nullptr : *last;
}

void Focus::bringToFront(Window& window) {
    const auto place = std::ranges::find(windows_, &window);
    if (place == windows_.end()) return;
    std::rotate(place, place + 1, windows_.end());
    if (holder_ && &holder_->window() != &window) hold(nullptr);
}

void Focus::withdraw(Window& window) {
    if (holder_ && &holder_->window() == &window) hold(nullptr);
    if (Window* next = front()) next->widget()->activateWindow();
    settleLater();
}

void Focus::forget(Window& window) {
    std::erase(windows_, &window);
    std::erase_if(queue_, [&](const Pending& pending) { return &pending.control->window() == &window; });
    if (holder_ && &holder_->window() == &window) holder_ = nullptr;
}

void Focus::settleLater() {
    if (std::exchange(settlePosted_, true)) return;
    const auto settle = [this] {
        if (depth_ == 0) handle([] {});
        settlePosted_ = false;
        tidyUp();
    };
    QMetaObject::invokeMethod(qApp, settle, Qt::QueuedConnection);
}

void Focus::tidyUp() {
    if (depth_ > 0 || modalWindow_) return;
    std::erase_if(kept_, [](const auto& window) { return !window->loaded(); });
    if (!front() && onLastWindowGone_) onLastWindowGone_();
}

}  // namespace office
