#pragma once

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace office {

class Control;
class Window;
struct Key;

/// Lets the input filter find a control from its widget or any part of that.
void tieToControl(QWidget& widget, Control& control);
/// From now on every key and click in a window of ours goes through Keyboard and Mouse.
void installInputFilter();
/// Hands an event to a widget, past the input filter.
void deliver(QWidget& widget, QEvent& event);

class Keyboard {
public:
    static void press(Window& window, const QKeyEvent& event);
    /// Character by character through KeyPress, whether typed, pasted or composed from a dead key.
    static void enterText(Control& control, const QString& text);

private:
    static bool navigate(Window& window, const QKeyEvent& event, const Key& key);
    static bool useAccessKey(Window& window, char letter);
    static void typeCharacter(Control& control, int character);
};

class Mouse {
public:
    /// Answers whether the widget should still get the press.
    static bool press(Control& control, const QWidget& target);
    static void release(Control& control, const QMouseEvent& event);
};

}  // namespace office
