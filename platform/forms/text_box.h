#pragma once

#include "platform/forms/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace office {

/// Nothing is selected on focus, and setting the text puts the caret at 0. Lines end with CR LF.
class TextBox : public Control {
public:
    TextBox(Container& container, const Design& design);

    void setText(std::string_view text) override;

    /// The caret, or the start of the selection.
    std::size_t selStart() const;
    std::size_t selLength() const;
    void select(std::size_t start, std::size_t length = 0);
    void selectAll() { select(0, text().size()); }

    bool multiLine() const { return state_.multiLine; }
    std::size_t maxLength() const { return state_.maxLength; }
    void setMaxLength(std::size_t length) { state_.maxLength = length; }
    bool locked() const { return state_.locked; }
    void setLocked(bool locked);

    /// Typing at the start replaces the text: a character or Backspace that KeyPress lets through while the caret
    /// stands at the start empties the box first. So the first key typed into a box entered at its start begins a
    /// fresh entry, and one typed after the caret has moved edits. Enter and Esc type nothing and leave the text as it
    /// is; a multi-line box, where a key at the start begins a new first line, and a locked one never replace it.
    bool replacesAtStart() const { return state_.replacesAtStart; }
    void setReplacesAtStart(bool replaces) { state_.replacesAtStart = replaces; }
    /// Whether Backspace is one of the keys that replace: it is, unless a box's own key rules let it only edit.
    bool backspaceReplaces() const { return state_.backspaceReplaces; }
    void setBackspaceReplaces(bool replaces) { state_.backspaceReplaces = replaces; }

private:
    QLineEdit* line() const;
    QPlainTextEdit* lines() const;
    void edited(std::string text);
    void drawText() override;
    void drawLook() override;
    void fitFont() override;
    bool takesFocus() const override { return true; }
    void prepareFor(int character) override;
    bool takesCharacter(int character) const override;

    bool drawing_ = false;
};

}  // namespace office
