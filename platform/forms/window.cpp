#include "platform/forms/window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"
#include "platform/forms/user.h"

namespace office {

class Window::Shell : public QWidget {
public:
    Window* owner = nullptr;

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (owner->enabled()) owner->close();
    }

    /// A click must not bring a disabled window over the one that the user is to work in.
    void changeEvent(QEvent* event) override {
        if (event->type() != QEvent::ActivationChange || !isActiveWindow() || owner->enabled()) return;
        if (const Window* front = frontWindow(); front && front != owner) {
            front->widget()->raise();
            front->widget()->activateWindow();
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        if (event->spontaneous() && owner->state_.resizable) owner->resizedByUser();
    }
};

Window::Window(const Design& design) : Container(this, design, new Shell), client_(new QWidget(widget())) {
    static_cast<Shell*>(widget())->owner = this;
    state_.visible = false;
    centred_ = left() == 0 && top() == 0;
    if (centred_) state_.at = centredOnScreen(state_.at);
    Window::drawText();
    drawLook();
}

Window::~Window() {
    discard();
    delete widget();
}

void Window::load() {
    if (stage_ != Stage::Designed) return;
    stage_ = Stage::Loaded;
    Focus::instance().enlist(*this);
    onLoad.raise();
    if (stage_ == Stage::Loaded) fitControls();
}

void Window::show() {
    Focus::instance().handle([this] {
        load();
        // Behind a modal window it could not be used.
        const Window* front = frontWindow();
        appear(front && front != this && front->widget()->isModal());
    });
}

void Window::showModal() {
    Focus& focus = Focus::instance();
    focus.handleCommand([&] {
        load();
        appear(true);
        if (shown()) focus.waitIn(*this);
    });
}

void Window::appear(bool modal) {
    if (!loaded()) return;
    Focus& focus = Focus::instance();
    const bool appearing = !shown();
    if (appearing) {
        fitControls();
        onResize.raise();
        if (!loaded()) return;
        const Window* below = frontWindow();
        widget()->setWindowFlags(modal && below ? Qt::Dialog : Qt::Window);
        widget()->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        state_.visible = true;
        drawPlace();
        widget()->winId();
        if (modal && below) widget()->windowHandle()->setTransientParent(below->widget()->windowHandle());
        widget()->show();
        // Qt marks the focused button only in a window that has this, and showing a window clears it.
        widget()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    widget()->raise();
    widget()->activateWindow();
    focus.bringToFront(*this);
    if (!appearing) return;

    focus.keepUsable(*this);
    if (activeControl_) focus.moveTo(*activeControl_);
    onActivate.raise();
}

void Window::fitControls() {
    if (!std::exchange(fitsLater_, false)) return;
    for (const auto& control : owned_) control->fitFont();
}

void Window::hide() {
    if (!std::exchange(state_.visible, false)) return;
    widget()->hide();
    Focus::instance().withdraw(*this);
}

void Window::unload() {
    if (stage_ != Stage::Loaded) return;
    Focus::instance().handle([this] {
        stage_ = Stage::Unloading;
        bool keep = false;
        onUnload.raise(keep);
        if (!keep) return discard();
        if (stage_ == Stage::Unloading) stage_ = Stage::Loaded;
    });
}

void Window::unloadOthers() const {
    for (Window* window : std::vector(loadedWindows())) {
        if (window != this) window->unload();
    }
}

void Window::close() {
    Focus::instance().handleCommand([this] { unload(); });
}

void Window::discard() {
    stage_ = Stage::Unloaded;
    Focus::instance().forget(*this);
    hide();
}

void Window::move(Rect place) {
    const Rect was = std::exchange(state_.at, place);
    if (place.left != was.left || place.top != was.top) centred_ = false;
    if (centred_) state_.at = centredOnScreen(place);
    drawPlace();
    if (loaded() && (place.width != was.width || place.height != was.height)) onResize.raise();
}

void Window::centre() {
    state_.at = centredOnScreen(state_.at);
    centred_ = true;
    drawPlace();
}

Rect Window::centredOnScreen(Rect place) {
    place.left = (screen().width - place.width) / 2;
    place.top = (screen().height - place.height) / 2;
    return place;
}

void Window::setClientSize(Twips width, Twips height) {
    resize(width + this->width() - clientWidth(), height + this->height() - clientHeight());
}

void Window::drawPlace() {
    for (Control* child : children()) redrawPlaceOf(*child);
    if (!shown()) return;
    const int menuPixels = menuBar_ ? std::max(toPixels(menuHeight), menuBar_->sizeHint().height()) : 0;
    const QSize client(std::max(1, toPixels(clientWidth())), std::max(1, toPixels(clientHeight())));
    client_->setGeometry({QPoint(0, menuPixels), client});
    if (menuBar_) menuBar_->setGeometry(0, 0, client.width(), menuPixels);

    const QSize size = client + QSize(0, menuPixels);
    state_.resizable ? widget()->resize(size) : widget()->setFixedSize(size);
    const auto onScreen = [this](Twips wanted, Twips length, Twips room) {
        return toPixels(std::clamp(centred_ ? (room - length) / 2 : wanted, 0, std::max(0, room - length)));
    };
    const QPoint corner(onScreen(left(), width(), screen().width), onScreen(top(), height(), screen().height));
    widget()->move(workArea().topLeft() + corner);
}

void Window::resizedByUser() {
    const QSize client = widget()->size() - QSize(0, client_->y());
    if (client == client_->size()) return;
    state_.at.width += toTwips(client.width()) - clientWidth();
    state_.at.height += toTwips(client.height()) - clientHeight();
    client_->resize(client);
    if (menuBar_) menuBar_->resize(client.width(), menuBar_->height());
    onResize.raise();
}

void Window::drawText() {
    widget()->setWindowTitle(toQt(text()));
}

void Window::drawFlags() {
    client_->setEnabled(enabled());
    if (menuBar_) menuBar_->setEnabled(enabled());
}

QMenuBar& Window::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(widget());
        menuBar_->setNativeMenuBar(false);
    }
    return *menuBar_;
}

Control* Window::find(std::string_view name) const {
    const auto match = std::ranges::find(tabOrder_, name, &Control::name);
    return match == tabOrder_.end() ? nullptr : *match;
}

void Window::setTabOrder(const std::vector<Control*>& order) {
    const auto listed = [&](const Control* control) { return std::ranges::count(order, control) > 0; };
    const auto earliest = std::ranges::find_if(tabOrder_, listed) - tabOrder_.begin();
    std::erase_if(tabOrder_, listed);
    tabOrder_.insert(tabOrder_.begin() + earliest, order.begin(), order.end());
}

const std::vector<Window*>& loadedWindows() {
    return Focus::instance().windows();
}

Window* frontWindow() {
    return Focus::instance().front();
}

void keepLoaded(std::unique_ptr<Window> window) {
    Window& kept = *window;
    Focus::instance().keep(std::move(window));
    kept.load();
}

}  // namespace office
