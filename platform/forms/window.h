#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"

class QMenuBar;

namespace office {

/// A window class derives from this, adds its controls and registers its handlers in its constructor, and does its
/// work in onLoad. An object is loaded once, so a window starts from its design each time:
///
///     frmBLN balloon(deal);             // modal: a local object
///     balloon.showModal();
///     theWindow<frmKesta>().show();     // modeless: kept by the platform until it unloads
///
/// Width and height include a notional frame, and the menu bar where there is one. A window is centred on the screen
/// until its left or top is set; while it is centred, they read where it stands, so that a window designed at 0, 0
/// and moved there stands there.
class Window : public Container {
public:
    static constexpr Twips frameWidth = 120;
    static constexpr Twips frameHeight = 420;
    static constexpr Twips menuHeight = 275;

    explicit Window(const Design& design);
    ~Window() override;

    /// The window may unload inside any of these.
    Event<> onLoad;
    /// Once per showing, when the window is on the screen.
    Event<> onActivate;
    /// On each real change of size, and when the window is shown.
    Event<> onResize;
    /// The handler may set its argument to keep the window. Nothing is raised after the window has unloaded.
    Event<bool&> onUnload;
    // A window's own onKeyDown and onKeyPress see every key before the focused control does.

    void load();
    /// Loads the window if need be, and brings it to the front.
    void show();
    /// Returns once the window is hidden or unloaded. Its controls can still be read.
    void showModal();
    void hide();
    void unload();
    /// For a main window's Unload, so that the program ends with it.
    void unloadOthers() const;
    /// As the user closes it: the focused control is left first.
    void close();
    bool loaded() const { return stage_ == Stage::Loaded || stage_ == Stage::Unloading; }
    bool shown() const { return visible(); }

    using Control::move;
    void move(Rect place) override;
    void centre();
    Twips clientWidth() const { return width() - frameWidth; }
    Twips clientHeight() const { return height() - frameHeight - (menuBar_ ? menuHeight : 0); }
    void setClientSize(Twips width, Twips height);

    /// All of them, nested ones and menu items too, in tab order.
    const std::vector<Control*>& controls() const { return tabOrder_; }
    Control* find(std::string_view name) const;
    Control* activeControl() const { return activeControl_; }
    /// Puts these controls one after the other, where the earliest of them stood.
    void setTabOrder(const std::vector<Control*>& order);

private:
    friend class Container;
    friend class Control;
    friend class Focus;
    friend class MenuItem;
    friend void endProgram();
    class Shell;
    enum class Stage { Designed, Loaded, Unloading, Unloaded };

    using Control::setVisible;
    QWidget* surface() const override { return client_; }
    Rect room() const override { return {0, 0, clientWidth(), clientHeight()}; }
    void drawText() override;
    void drawPlace() override;
    void drawFlags() override;

    static Rect centredOnScreen(Rect place);
    QMenuBar& menuBar();
    void appear(bool modal);
    /// Once, after Load or when the window appears before its Load has ended.
    void fitControls();
    void discard();
    void resizedByUser();

    Stage stage_ = Stage::Designed;
    bool centred_ = false;
    /// The controls' fonts wait for Load, which scales the window to the screen.
    bool fitsLater_ = true;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> tabOrder_;
    Control* activeControl_ = nullptr;
};

/// The one that was last shown or used comes last.
const std::vector<Window*>& loadedWindows();
/// The window that has the keyboard; null when none is shown.
Window* frontWindow();
/// Loads a modeless window and keeps it until it has unloaded and every handler has returned.
void keepLoaded(std::unique_ptr<Window> window);

/// Null when no window of that class is loaded.
template <typename Kind>
Kind* loadedWindow() {
    for (Window* window : loadedWindows()) {
        if (auto* match = dynamic_cast<Kind*>(window)) return match;
    }
    return nullptr;
}

/// The loaded window of that class, else a new one made from `arguments` and loaded.
template <typename Kind, typename... Arguments>
Kind& theWindow(Arguments&&... arguments) {
    if (Kind* window = loadedWindow<Kind>()) return *window;
    auto window = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& result = *window;
    keepLoaded(std::move(window));
    return result;
}

}  // namespace office
