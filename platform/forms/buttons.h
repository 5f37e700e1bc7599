#pragma once

#include "platform/forms/control.h"

class QAbstractButton;

namespace office {

/// What buttons, check boxes and options share.
class Clickable : public Control {
public:
    Event<> onClick;

protected:
    Clickable(Container& container, const Design& design, QAbstractButton* button);

    QAbstractButton& button() const;
    void drawText() override;
    bool takesFocus() const override { return true; }
    bool takeAccessKey(char letter) override;
    /// What a click, the space bar or the access key does.
    virtual void operate() = 0;
};

class Button : public Clickable {
public:
    Button(Container& container, const Design& design);

    bool isDefault() const { return state_.isDefault; }
    bool isCancel() const { return state_.isCancel; }
    /// Where several usable buttons have the flag, the first in tab order is pressed.
    void setDefault(bool isDefault);
    void setCancel(bool isCancel) { state_.isCancel = isCancel; }
    /// As by its key: the focused control is left, but keeps the focus.
    void press();

private:
    void drawLook() override;
    void fitFont() override;
    bool takeAccessKey(char letter) override;
    bool takeKey(const Key& key) override;
    void operate() override { onClick.raise(); }
};

/// A check box or an option. With `.align = Align::Right` the caption stands before the mark.
class Checkable : public Clickable {
public:
    bool checked() const { return state_.checked; }
    virtual void setChecked(bool checked) = 0;

protected:
    using Clickable::Clickable;

    /// Answers whether the mark changed.
    bool mark(bool checked);
    void drawLook() override;
    void fitFont() override;
};

class CheckBox : public Checkable {
public:
    CheckBox(Container& container, const Design& design);

    /// A real change runs Click at once.
    void setChecked(bool checked) override;

private:
    void operate() override { setChecked(!checked()); }
};

/// The options of one container form a group: one tab stop, with the arrow keys choosing inside it.
class OptionButton : public Checkable {
public:
    OptionButton(Container& container, const Design& design);

    /// Checking an unchecked option clears the others and runs its Click at once.
    void setChecked(bool checked) override;

private:
    std::vector<OptionButton*> group() const;
    bool stopsTab() const override;
    bool takeKey(const Key& key) override;
    void operate() override { setChecked(true); }
};

}  // namespace office
