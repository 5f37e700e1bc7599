#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/design.h"
#include "platform/forms/event.h"
#include "platform/forms/keys.h"

class QWidget;

namespace office {

class Container;
class Window;

/// What all controls have. A control is made by its container's add() and lives as long as its window.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    /// Queued: LostFocus of the old control and GotFocus of the new one run after the current handler returns, and
    /// always before the next key, click or command.
    Event<> onGotFocus, onLostFocus;
    /// After Tab, access keys, menu shortcuts and the default and cancel buttons have had their turn.
    Event<Key&> onKeyDown;
    /// A typed or pasted character, Backspace, Enter or Esc. The handler may change it, or refuse it with 0.
    Event<int&> onKeyPress;
    /// At once, when the text really changes.
    Event<> onChange;
    Event<> onMouseDown;
    /// Tab or Shift+Tab is about to move the focus on from this control, which has it: the user's key in it.
    Event<> onTabbedOut;

    const std::string& name() const { return state_.name; }
    Window& window() const { return *window_; }
    /// Null for a window.
    Container* container() const { return container_; }

    /// The caption, title or content.
    const std::string& text() const { return state_.text; }
    virtual void setText(std::string_view text);
    const std::string& tip() const { return state_.tip; }
    void setTip(std::string_view tip);
    const std::string& tag() const { return state_.tag; }
    void setTag(std::string_view tag) { state_.tag = tag; }

    const Rect& rect() const { return state_.at; }
    Twips left() const { return rect().left; }
    Twips top() const { return rect().top; }
    Twips width() const { return rect().width; }
    Twips height() const { return rect().height; }
    Twips right() const { return rect().right(); }
    Twips bottom() const { return rect().bottom(); }
    virtual void move(Rect place);
    void move(Twips left, Twips top) { move({left, top, width(), height()}); }
    void resize(Twips width, Twips height) { move({left(), top(), width, height}); }
    void setLeft(Twips left) { move(left, top()); }
    void setTop(Twips top) { move(left(), top); }
    void setWidth(Twips width) { resize(width, height()); }
    void setHeight(Twips height) { resize(width(), height); }
    void bringToFront();

    const Font& font() const { return state_.font; }
    void setFont(Font font);
    void setFontSize(double points);
    void setBold(bool bold);
    Align align() const { return state_.align; }
    void setAlign(Align align);
    Colour foreColour() const { return state_.foreColour; }
    void setForeColour(Colour colour);
    Colour backColour() const { return state_.backColour; }
    void setBackColour(Colour colour);

    /// The control's own flags, whatever its containers' are. Hiding or disabling the focused control moves the focus
    /// to the next tab stop.
    bool visible() const { return state_.visible; }
    bool enabled() const { return state_.enabled; }
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    /// Visible and enabled, and so are all its containers inside the window.
    bool usable() const;

    bool tabStop() const { return state_.tabStop; }
    void setTabStop(bool tabStop) { state_.tabStop = tabStop; }
    /// Does nothing on a control that is not usable or has the focus already.
    void setFocus();
    bool hasFocus() const;

    /// For the platform and the test driver.
    QWidget* widget() const { return widget_; }

protected:
    Control(Container& container, const Design& design, QWidget* widget);
    Control(Window* self, const Design& design, QWidget* widget);

    /// Each makes the widget show one side of the control's state.
    virtual void drawText() {}
    virtual void drawPlace();
    virtual void drawLook();
    virtual void drawFlags();
    /// Chooses the widget's font, narrowed where that keeps the text from being clipped.
    virtual void fitFont();
    /// Fits the font now or, while the window has yet to load, once its Load has placed and scaled every control:
    /// measuring the text in each font and room that a control passes through before that took most of a start.
    void refitFont();
    /// The part of `place` that lies inside the container, which is all of it that can be seen. Controls are cut at
    /// their container's edges, so that nothing runs past the edge of a window. The width or height is below 0 where
    /// nothing is left.
    Rect cutToContainer(const Rect& place) const;

    virtual bool takesFocus() const { return false; }
    virtual bool stopsTab() const { return tabStop(); }
    virtual QWidget* focusWidget() const { return widget_; }
    /// Answers whether the control has an access key and this is it; if so, it has acted on it.
    virtual bool takeAccessKey(char /*letter*/) { return false; }
    /// Answers whether the control has dealt with a key that would otherwise go to its widget.
    virtual bool takeKey(const Key& /*key*/) { return false; }
    /// Readies the control for a character that KeyPress let through, before it is asked whether it takes it.
    virtual void prepareFor(int /*character*/) {}
    /// For a box that takes typing: whether the character, typed while the caret stands at the start, first empties
    /// it. See TextBox::replacesAtStart.
    bool replacesTextWith(int character) const;
    /// Whether a character that KeyPress let through may go to the widget.
    virtual bool takesCharacter(int character) const;
    virtual void clickedByMouse() {}

    Design state_;

private:
    friend class Container;
    friend class Focus;
    friend class Keyboard;
    friend class Mouse;
    friend class Window;

    void draw();

    Container* container_ = nullptr;
    Window* window_;
    QWidget* widget_;
};

/// A window, panel, frame, tab page or menu.
class Container : public Control {
public:
    /// TextBox& txtName = add<TextBox>({.name = "txtName", .at = {120, 120, 2400, 285}});
    /// Tab goes through the controls in the order in which they are added.
    template <typename Kind>
    Kind& add(const Design& design) {
        return static_cast<Kind&>(adopt(std::make_unique<Kind>(*this, design)));
    }

    const std::vector<Control*>& children() const { return children_; }

protected:
    using Control::Control;

    /// The widget that the children's widgets lie on.
    virtual QWidget* surface() const { return widget(); }
    /// The part of the surface that can be seen, in the children's twips.
    virtual Rect room() const;
    /// The children too, since the room that they are cut to may have changed.
    void drawPlace() override;
    /// Draws a child's place again, and fits its font to the room that it now has: a child added before its window
    /// had its size was fitted to what little of it could be seen then.
    static void redrawPlaceOf(Control& child);

private:
    friend class Control;

    Control& adopt(std::unique_ptr<Control> control);

    std::vector<Control*> children_;
};

/// Controls that share a name and differ by index, which may leave gaps.
template <typename Kind>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    Kind& add(Container& container, int index, Design design) {
        design.name = nameOf(index);
        Kind& control = container.add<Kind>(design);
        members_.emplace(index, control);
        return control;
    }

    bool has(int index) const { return members_.contains(index); }
    Kind& operator[](int index) const {
        if (!has(index)) throw RuntimeError(ErrorCode::Subscript, nameOf(index));
        return members_.at(index);
    }

    /// for (const auto& [index, box] : txtDeal)
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::string nameOf(int index) const { return name_ + "[" + std::to_string(index) + "]"; }

    std::string name_;
    std::map<int, Kind&> members_;
};

}  // namespace office
