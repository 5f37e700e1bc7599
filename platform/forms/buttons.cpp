#include "platform/forms/buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"

namespace office {
namespace {

/// Its mark changes only when the control says so.
template <typename Base>
class Marked : public Base {
    void nextCheckState() override {}
    bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }
};

/// 1 for the arrows that go forward, -1 for those that go back, else 0.
int arrowStep(const Key& key) {
    if (key.code == keys::down || key.code == keys::right) return 1;
    return key.code == keys::up || key.code == keys::left ? -1 : 0;
}

}  // namespace

Clickable::Clickable(Container& container, const Design& design, QAbstractButton* button)
    : Control(container, design, button) {
    QObject::connect(button, &QAbstractButton::clicked, [this] {
        Focus::instance().handleInput([this] {
            if (usable() && window().shown()) operate();
        });
    });
}

QAbstractButton& Clickable::button() const {
    return static_cast<QAbstractButton&>(*widget());
}

void Clickable::drawText() {
    button().setText(toQtCaption(text()));
}

bool Clickable::takeAccessKey(char letter) {
    if (accessKeyOf(text()) != letter) return false;
    setFocus();
    Focus::instance().runQueued();
    if (usable() && window().shown()) operate();
    return true;
}

Button::Button(Container& container, const Design& design) : Clickable(container, design, new QPushButton) {}

void Button::setDefault(bool isDefault) {
    state_.isDefault = isDefault;
    drawLook();
}

void Button::press() {
    Focus::instance().handleCommand([this] {
        if (usable() && window().loaded()) operate();
    });
}

void Button::drawLook() {
    Control::drawLook();
    static_cast<QPushButton&>(button()).setDefault(isDefault());
}

void Button::fitFont() {
    constexpr Twips sideMargins = 70;
    constexpr Twips edges = 30;
    const QSize room(button().width() - toPixels(sideMargins), button().height() - toPixels(edges));
    const FittedCaption caption = fitCaption(text(), toQt(font()), room);
    button().setText(caption.forQt);
    setFittingFont(button(), font(), caption.shown, room.width());
}

bool Button::takeAccessKey(char letter) {
    if (accessKeyOf(text()) != letter) return false;
    press();
    return true;
}

bool Button::takeKey(const Key& key) {
    const int step = arrowStep(key);
    if (step != 0) Focus::instance().moveOn(window(), step);
    return step != 0;
}

bool Checkable::mark(bool checked) {
    if (std::exchange(state_.checked, checked) == checked) return false;
    button().setChecked(checked);
    return true;
}

void Checkable::drawLook() {
    Control::drawLook();
    button().setAutoExclusive(false);
    button().setChecked(checked());
    button().setLayoutDirection(align() == Align::Right ? Qt::RightToLeft : Qt::LeftToRight);
}

void Checkable::fitFont() {
    constexpr Twips markWidth = 220;
    setFittingFont(button(), font(), withoutAccessKey(text()), button().width() - toPixels(markWidth));
}

CheckBox::CheckBox(Container& container, const Design& design) : Checkable(container, design, new Marked<QCheckBox>) {}

void CheckBox::setChecked(bool checked) {
    if (mark(checked)) onClick.raise();
}

OptionButton::OptionButton(Container& container, const Design& design)
    : Checkable(container, design, new Marked<QRadioButton>) {}

void OptionButton::setChecked(bool checked) {
    if (!mark(checked) || !checked) return;
    for (OptionButton* other : group()) {
        if (other != this) other->mark(false);
    }
    onClick.raise();
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> options;
    for (Control* sibling : container()->children()) {
        if (auto* option = dynamic_cast<OptionButton*>(sibling)) options.push_back(option);
    }
    return options;
}

bool OptionButton::stopsTab() const {
    const auto chosen = [](const OptionButton* option) { return option->checked() && option->usable(); };
    return tabStop() && (checked() || std::ranges::none_of(group(), chosen));
}

bool OptionButton::takeKey(const Key& key) {
    const int step = arrowStep(key);
    if (step == 0) return false;
    std::vector<OptionButton*> options = group();
    std::erase_if(options, [this](const OptionButton* option) { return option != this && !option->usable(); });
    const auto count = std::ssize(options);
    OptionButton& next = *options[(std::ranges::find(options, this) - options.begin() + step + count) % count];
    next.setFocus();
    next.setChecked(true);
    return true;
}

}  // namespace office
