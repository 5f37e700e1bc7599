#pragma once

#include "platform/forms/control.h"
#include "platform/runtime/rich_text.h"

class QTextEdit;

namespace office {

/// Shows styled text in the control's font. It can be scrolled and selected, never edited. Paragraphs end with "\n".
class RichTextBox : public Control {
public:
    RichTextBox(Container& container, const Design& design);

    /// After the text has moved up or down.
    Event<> onScroll;

    const RichText& richText() const { return richText_; }
    void setRichText(RichText text);
    void setText(std::string_view text) override { setRichText({text, {}}); }

    std::string selectedText() const;
    void select(std::size_t start, std::size_t length = 0);
    /// How far the start of the text lies above the top of the view.
    Twips scrolled() const;

private:
    QTextEdit& view() const;
    void drawText() override;
    bool takesFocus() const override { return true; }

    RichText richText_;
};

}  // namespace office
