#include "platform/forms/native/input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "platform/forms/controls.h"
#include "platform/forms/native/focus.h"

namespace office {
namespace {

constexpr char controlProperty[] = "officeControl";

const QEvent* beingDelivered = nullptr;
const Control* pressedControl = nullptr;

/// Null in message boxes and drop-downs, which Qt serves alone.
Control* controlOf(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (void* control = widget->property(controlProperty).value<void*>()) return static_cast<Control*>(control);
    }
    return nullptr;
}

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter: return true;
        default: return false;
    }
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!isInput(event->type()) || event == beingDelivered || !receiver->isWidgetType()) return false;
        auto& target = static_cast<QWidget&>(*receiver);
        // While a menu or drop-down is open, the keys and the mouse are its own.
        Control* control = QApplication::activePopupWidget() ? nullptr : controlOf(&target);
        if (control) take(*control, target, *event);
        return control != nullptr;
    }

private:
    /// Context menus, drops and the middle button are swallowed: they would put text into a box past its KeyPress.
    static void take(Control& control, QWidget& target, QEvent& event) {
        switch (event.type()) {
            case QEvent::KeyPress: Keyboard::press(control.window(), static_cast<QKeyEvent&>(event)); break;
            case QEvent::InputMethod: compose(control, static_cast<QInputMethodEvent&>(event)); break;
            // The second press of a double click arrives under this name alone, and the focus may have moved since.
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonPress: pressMouse(control, target, static_cast<QMouseEvent&>(event)); break;
            case QEvent::MouseButtonRelease: releaseMouse(control, target, static_cast<QMouseEvent&>(event)); break;
            default: break;
        }
        event.setAccepted(event.type() != QEvent::DragEnter);
    }

    static void compose(Control& control, const QInputMethodEvent& event) {
        if (event.commitString().isEmpty()) return;
        Focus::instance().handleInput([&] { Keyboard::enterText(control, event.commitString()); });
    }

    static void pressMouse(Control& control, QWidget& target, QMouseEvent& event) {
        // One handler, so that a text box's GotFocus comes after the click has placed the caret.
        Focus::instance().handleInput([&] {
            if (Mouse::press(control, target) && event.button() == Qt::LeftButton) deliver(target, event);
        });
    }

    static void releaseMouse(Control& control, QWidget& target, QMouseEvent& event) {
        if (event.button() != Qt::LeftButton) return;
        Focus::instance().handleInput([&] {
            deliver(target, event);
            Mouse::release(control, event);
        });
    }
};

}  // namespace

void tieToControl(QWidget& widget, Control& control) {
    widget.setProperty(controlProperty, QVariant::fromValue<void*>(&control));
}

void installInputFilter() {
    qApp->installEventFilter(new InputFilter(qApp));
}

void deliver(QWidget& widget, QEvent& event) {
    const QScopedValueRollback<const QEvent*> passing(beingDelivered, &event);
    // Qt copies a mouse event that goes on to the widget's parent, and the copy would be filtered anew.
    widget.setAttribute(Qt::WA_NoMousePropagation);
    QCoreApplication::sendEvent(&widget, &event);
}

bool Mouse::press(Control& control, const QWidget& target) {
    Focus& focus = Focus::instance();
    pressedControl = nullptr;
    if (!control.window().shown() || !control.window().enabled()) return false;
    focus.bringToFront(control.window());
    if (!control.usable()) return false;

    // A tab control takes the focus only as it changes its tab.
    const bool isTabs = dynamic_cast<TabControl*>(&control) != nullptr;
    const int interruptions = focus.interruptions();
    if (control.takesFocus() && !isTabs) focus.moveTo(control);
    if (!dynamic_cast<TextBox*>(&control) && !qobject_cast<const QLineEdit*>(&target)) focus.runQueued();
    control.onMouseDown.raise();

    // After a message about the field just left, the user decides anew whether to click.
    if (focus.interruptions() != interruptions || !control.usable() || !control.window().shown()) return false;
    pressedControl = &control;
    return true;
}

void Mouse::release(Control& control, const QMouseEvent& event) {
    const QWidget& widget = *control.widget();
    const bool inside = widget.rect().contains(widget.mapFromGlobal(event.globalPosition().toPoint()));
    if (std::exchange(pressedControl, nullptr) == &control && inside && control.usable()) control.clickedByMouse();
}

}  // namespace office
