#include "platform/forms/control.h"

#include <QWidget>
#include <algorithm>

#include "platform/forms/containers.h"
#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"
#include "platform/forms/native/input.h"

namespace office {

Control::Control(Window* self, const Design& design, QWidget* widget) : state_(design), window_(self), widget_(widget) {
    widget->setObjectName(toQt(design.name));
    // Only Focus moves the focus.
    widget->setFocusPolicy(Qt::NoFocus);
    tieToControl(*widget, *this);
    if (!design.tip.empty()) setTip(design.tip);
}

Control::Control(Container& container, const Design& design, QWidget* widget)
    : Control(&container.window(), design, widget) {
    container_ = &container;
    // Until now Qt has taken the widget for a window of its own, which only a menu must stay.
    widget->setParent(container.surface(), widget->windowType() == Qt::Popup ? widget->windowFlags() : Qt::Widget);
}

void Control::draw() {
    drawPlace();
    drawLook();
    drawText();
    refitFont();
    drawFlags();
}

void Control::setText(std::string_view text) {
    if (text == state_.text) return;
    state_.text = text;
    drawText();
    refitFont();
    onChange.raise();
}

void Control::setTip(std::string_view tip) {
    state_.tip = tip;
    widget_->setToolTip(toQt(tip));
}

void Control::move(Rect place) {
    if (place == state_.at) return;
    state_.at = place;
    drawPlace();
    refitFont();
}

void Control::bringToFront() {
    widget_->raise();
}

void Control::setFont(Font font) {
    state_.font = std::move(font);
    drawText();
    refitFont();
}

void Control::setFontSize(double points) {
    Font changed = font();
    changed.size = points;
    setFont(changed);
}

void Control::setBold(bool bold) {
    Font changed = font();
    changed.bold = bold;
    setFont(changed);
}

void Control::setAlign(Align align) {
    state_.align = align;
    drawLook();
}

void Control::setForeColour(Colour colour) {
    state_.foreColour = colour;
    drawLook();
}

void Control::setBackColour(Colour colour) {
    state_.backColour = colour;
    drawLook();
}

void Control::setVisible(bool visible) {
    if (std::exchange(state_.visible, visible) == visible) return;
    drawFlags();
    Focus::instance().keepUsable(window());
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(state_.enabled, enabled) == enabled) return;
    drawFlags();
    Focus::instance().keepUsable(window());
}

bool Control::usable() const {
    if (!container_) return enabled();
    return visible() && enabled() && container_->usable();
}

void Control::setFocus() {
    if (takesFocus() && usable()) Focus::instance().moveTo(*this);
}

bool Control::hasFocus() const {
    return window().activeControl() == this;
}

void Control::drawPlace() {
    const Rect shown = cutToContainer(rect());
    widget_->setGeometry(toPixels({shown.left, shown.top, std::max(shown.width, 0), std::max(shown.height, 0)}));
}

Rect Control::cutToContainer(const Rect& place) const {
    if (!container_) return place;
    const Rect room = container_->room();
    const Twips left = std::max(place.left, room.left);
    const Twips top = std::max(place.top, room.top);
    return {left, top, std::min(place.right(), room.right()) - left, std::min(place.bottom(), room.bottom()) - top};
}

void Control::drawLook() {
    QPalette palette;
    if (const Colour fore = foreColour()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                palette.setColor(group, role, QColor(*fore));
            }
        }
    }
    const bool holdsOthers = dynamic_cast<Container*>(this) != nullptr;
    if (const Colour back = backColour()) {
        palette.setColor(QPalette::Window, QColor(*back));
        // A container's palette is handed down, and the boxes on it keep their own colour.
        if (!holdsOthers) palette.setColor(QPalette::Base, QColor(*back));
        if (!holdsOthers) palette.setColor(QPalette::Button, QColor(*back));
    }
    widget_->setPalette(palette);
    // What lies on a tab page may cover all of it, and must let the page's border show.
    const bool liesOnTabPage = dynamic_cast<TabPage*>(container()) != nullptr;
    widget_->setAutoFillBackground((holdsOthers && !liesOnTabPage) || backColour());
}

void Control::drawFlags() {
    widget_->setEnabled(enabled());
    widget_->setVisible(visible());
}

void Control::fitFont() {
    widget_->setFont(toQt(font()));
}

void Control::refitFont() {
    // A window's own font takes no measuring.
    if (!window_->fitsLater_ || window_ == this) fitFont();
}

bool Control::replacesTextWith(int character) const {
    const bool types = character >= keys::space || (character == keys::backspace && state_.backspaceReplaces);
    return state_.replacesAtStart && types && !state_.locked;
}

bool Control::takesCharacter(int character) const {
    return character != keys::enter && character != keys::escape;
}

Rect Container::room() const {
    const Rect shown = cutToContainer(rect());
    return {shown.left - left(), shown.top - top(), shown.width, shown.height};
}

void Container::drawPlace() {
    Control::drawPlace();
    for (Control* child : children_) redrawPlaceOf(*child);
}

void Container::redrawPlaceOf(Control& child) {
    const QSize was = child.widget()->size();
    child.drawPlace();
    if (child.widget()->size() != was) child.refitFont();
}

Control& Container::adopt(std::unique_ptr<Control> control) {
    Control& child = *window().owned_.emplace_back(std::move(control));
    window().tabOrder_.push_back(&child);
    children_.push_back(&child);
    child.draw();
    return child;
}

}  // namespace office
