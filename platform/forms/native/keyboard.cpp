#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/forms/controls.h"
#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"
#include "platform/forms/native/input.h"
#include "platform/runtime/encoding.h"

namespace office {
namespace {

int classicCode(const QKeyEvent& event) {
    static const std::map<int, int> codes = {
        {Qt::Key_Backspace, keys::backspace},
        {Qt::Key_Tab, keys::tab},
        {Qt::Key_Backtab, keys::tab},
        {Qt::Key_Return, keys::enter},
        {Qt::Key_Enter, keys::enter},
        {Qt::Key_Escape, keys::escape},
        {Qt::Key_Space, keys::space},
        {Qt::Key_PageUp, keys::pageUp},
        {Qt::Key_PageDown, keys::pageDown},
        {Qt::Key_End, keys::end},
        {Qt::Key_Home, keys::home},
        {Qt::Key_Left, keys::left},
        {Qt::Key_Up, keys::up},
        {Qt::Key_Right, keys::right},
        {Qt::Key_Down, keys::down},
        {Qt::Key_Insert, keys::insert},
        {Qt::Key_Delete, keys::del},
        {Qt::Key_Equal, keys::equals},
    };
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return event.modifiers().testFlag(Qt::KeypadModifier) ? keys::keypadZero + key - Qt::Key_0 : key;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return keys::function(key - Qt::Key_F1 + 1);
    const auto code = codes.find(key);
    return code == codes.end() ? keys::other : code->second;
}

Key classicKey(const QKeyEvent& event) {
    const auto held = [&](Qt::KeyboardModifier modifier, int bit) { return event.modifiers() & modifier ? bit : 0; };
    return {classicCode(event), held(Qt::ShiftModifier, keys::shift) + held(Qt::ControlModifier, keys::ctrl) +
                                    held(Qt::AltModifier, keys::alt)};
}

bool isModifier(const QKeyEvent& event) {
    const int key = event.key();
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

/// The character that KeyPress gets for a key that has no printed one; 0 for none.
int controlCharacter(const Key& key) {
    const bool has = key.code == keys::backspace || key.code == keys::enter || key.code == keys::escape;
    return has && (key.shift & ~keys::shift) == 0 ? key.code : 0;
}

bool isPrinting(const QKeyEvent& event, const Key& key) {
    return (key.shift & ~keys::shift) == 0 && !event.text().isEmpty() && event.text().front().isPrint();
}

template <typename Kind, typename Test>
Kind* firstUsable(const Window& window, Test test) {
    for (Control* control : window.controls()) {
        if (auto* match = dynamic_cast<Kind*>(control); match && match->usable() && test(*match)) return match;
    }
    return nullptr;
}

Button* buttonFor(const Window& window, const Key& key) {
    if (key.shift != 0) return nullptr;
    if (key.code == keys::escape) return firstUsable<Button>(window, std::mem_fn(&Button::isCancel));
    if (key.code != keys::enter) return nullptr;
    if (auto* focused = dynamic_cast<Button*>(window.activeControl())) return focused;
    if (const auto* box = dynamic_cast<TextBox*>(window.activeControl()); box && box->multiLine()) return nullptr;
    return firstUsable<Button>(window, std::mem_fn(&Button::isDefault));
}

MenuItem* menuItemFor(const Window& window, const QKeyEvent& event) {
    const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return firstUsable<MenuItem>(window, [&](const MenuItem& item) {
        return !item.shortcut().empty() && QKeySequence(toQt(item.shortcut())) == pressed;
    });
}

}  // namespace

void Keyboard::press(Window& window, const QKeyEvent& event) {
    if (isModifier(event) || !window.shown()) return;
    Focus& focus = Focus::instance();
    if (focus.front() != &window) focus.handle([&] { focus.bringToFront(window); });
    focus.handleInput([&] {
        const Key pressed = classicKey(event);
        if (!window.shown() || navigate(window, event, pressed)) return;

        Control& target = window.activeControl() ? *window.activeControl() : window;
        Key key = pressed;
        window.onKeyDown.raise(key);
        if (key.code != 0 && &target != &window && window.shown()) target.onKeyDown.raise(key);
        if (!window.shown() || (key.code != 0 && target.takeKey(key))) return;

        if (event.matches(QKeySequence::Paste)) {
            enterText(target, QGuiApplication::clipboard()->text());
        } else if (isPrinting(event, pressed)) {
            enterText(target, event.text());
        } else if (const int character = controlCharacter(pressed)) {
            typeCharacter(target, character);
        } else if (key.code != 0 || event.matches(QKeySequence::Copy)) {
            QKeyEvent copy(QEvent::KeyPress, event.key(), event.modifiers());
            deliver(*target.focusWidget(), copy);
        }
    });
}

bool Keyboard::navigate(Window& window, const QKeyEvent& event, const Key& key) {
    if (key.code == keys::tab) {
        const int step = key.shift & keys::shift ? -1 : 1;
        if (!(key.shift & keys::ctrl)) {
            if (Control* from = window.activeControl()) from->onTabbedOut.raise();
            if (window.shown()) Focus::instance().moveOn(window, step);
        } else if (auto* tabs = firstUsable<TabControl>(window, [](const TabControl&) { return true; })) {
            tabs->turn(step);
        }
        return true;
    }
    const bool mayBeAccessKey = (key.shift & ~keys::shift) == keys::alt && event.key() > 0 && event.key() <= '~';
    if (mayBeAccessKey && useAccessKey(window, static_cast<char>(event.key()))) return true;

    if (MenuItem* item = menuItemFor(window, event)) {
        item->choose();
    } else if (Button* button = buttonFor(window, key)) {
        button->press();
    } else {
        return false;
    }
    return true;
}

bool Keyboard::useAccessKey(Window& window, char letter) {
    // From the focused control on, so that controls which share a key take turns. The menu bar comes last.
    std::vector<Control*> order = controlsInTurn(window, 1);
    std::stable_partition(order.begin(), order.end(),
                          [](Control* control) { return !dynamic_cast<MenuItem*>(control); });
    return std::ranges::any_of(order,
                               [&](Control* control) { return control->usable() && control->takeAccessKey(letter); });
}

void Keyboard::enterText(Control& control, const QString& text) {
    const auto* box = dynamic_cast<TextBox*>(&control);
    for (const QChar character : text) {
        if (character == u'\n' && box && box->multiLine()) typeCharacter(control, keys::enter);
        const auto byte = fromCodePoint(character.unicode());
        if (byte && character.isPrint()) typeCharacter(control, static_cast<unsigned char>(*byte));
    }
}

void Keyboard::typeCharacter(Control& control, int character) {
    Window& window = control.window();
    if (window.shown()) window.onKeyPress.raise(character);
    if (character != 0 && &control != &window && window.shown()) control.onKeyPress.raise(character);
    if (character == 0 || !window.shown()) return;
    control.prepareFor(character);
    if (!window.shown() || !control.takesCharacter(character)) return;

    const QChar typed = toCodePoint(static_cast<char>(character));
    int key = typed.toUpper().unicode();
    if (character == keys::backspace) key = Qt::Key_Backspace;
    if (character == keys::enter) key = Qt::Key_Return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
    deliver(*control.focusWidget(), event);
}

}  // namespace office
