#include "platform/forms/rich_text_box.h"

#include <QScrollBar>
#include <QTextEdit>

#include "platform/forms/native/drawing.h"

namespace office {
namespace {

constexpr Twips margin = 90;
constexpr int tabColumns = 8;

QTextCharFormat formatOf(const TextStyle& style, const Font& usual) {
    QTextCharFormat format;
    format.setFont(
        toQt(Font{usual.name, style.points.value_or(usual.size), style.bold, style.underline, style.italic}));
    if (style.rgb) format.setForeground(QColor(*style.rgb));
    return format;
}

}  // namespace

RichTextBox::RichTextBox(Container& container, const Design& design)
    : Control(container, design, new QTextEdit), richText_(design.text, {}) {
    view().setReadOnly(true);
    view().setUndoRedoEnabled(false);
    view().document()->setDocumentMargin(toPixels(margin));
    QObject::connect(view().verticalScrollBar(), &QScrollBar::valueChanged, [this] { onScroll.raise(); });
}

QTextEdit& RichTextBox::view() const {
    return static_cast<QTextEdit&>(*widget());
}

void RichTextBox::setRichText(RichText text) {
    richText_ = std::move(text);
    const bool changed = std::exchange(state_.text, richText_.plainText()) != richText_.plainText();
    drawText();
    if (changed) onChange.raise();
}

std::string RichTextBox::selectedText() const {
    const QTextCursor cursor = view().textCursor();
    return text().substr(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

void RichTextBox::select(std::size_t start, std::size_t length) {
    const auto position = [this](std::size_t at) { return static_cast<int>(std::min(at, text().size())); };
    QTextCursor cursor = view().textCursor();
    cursor.setPosition(position(start));
    cursor.setPosition(position(start + length), QTextCursor::KeepAnchor);
    view().setTextCursor(cursor);
}

Twips RichTextBox::scrolled() const {
    return toTwips(view().verticalScrollBar()->value());
}

void RichTextBox::drawText() {
    view().clear();
    view().setTabStopDistance(tabColumns * QFontMetricsF(toQt(font())).horizontalAdvance(u'0'));
    QTextCursor cursor = view().textCursor();
    for (const RichText::Run& run : richText_.runs()) cursor.insertText(toQt(run.text), formatOf(run.style, font()));
    select(0);
}

}  // namespace office
