#include "platform/forms/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/forms/native/drawing.h"
#include "platform/forms/screen.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

QWidget* newEditor(const Design& design) {
    if (!design.multiLine) {
        auto* line = new QLineEdit;
        line->setEchoMode(design.password ? QLineEdit::Password : QLineEdit::Normal);
        return line;
    }
    auto* lines = new QPlainTextEdit;
    lines->setLineWrapMode(design.longLines ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return lines;
}

}  // namespace

TextBox::TextBox(Container& container, const Design& design) : Control(container, design, newEditor(design)) {
    setLocked(design.locked);
    if (line()) {
        QObject::connect(line(), &QLineEdit::textEdited, [this] { edited(fromQt(line()->text())); });
    } else {
        QObject::connect(lines(), &QPlainTextEdit::textChanged, [this] { edited(fromQt(lines()->toPlainText())); });
    }
}

QLineEdit* TextBox::line() const {
    return multiLine() ? nullptr : static_cast<QLineEdit*>(widget());
}

QPlainTextEdit* TextBox::lines() const {
    return multiLine() ? static_cast<QPlainTextEdit*>(widget()) : nullptr;
}

void TextBox::edited(std::string text) {
    if (drawing_ || text == state_.text) return;
    state_.text = std::move(text);
    refitFont();
    onChange.raise();
}

void TextBox::setText(std::string_view text) {
    select(0);
    Control::setText(text);
}

// Qt counts a line end as one position, and the text has two characters for it.

std::size_t TextBox::selStart() const {
    if (line()) return line()->hasSelectedText() ? line()->selectionStart() : line()->cursorPosition();
    return fromQt(lines()->toPlainText().left(lines()->textCursor().selectionStart())).size();
}

std::size_t TextBox::selLength() const {
    if (line()) return line()->selectionLength();
    return fromQt(lines()->toPlainText().left(lines()->textCursor().selectionEnd())).size() - selStart();
}

void TextBox::select(std::size_t start, std::size_t length) {
    const auto position = [this](std::size_t at) { return static_cast<int>(toQt(office::left(text(), at)).size()); };
    const int from = position(start);
    const int to = position(start + length);
    if (line()) return from == to ? line()->setCursorPosition(from) : line()->setSelection(from, to - from);
    QTextCursor cursor = lines()->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    lines()->setTextCursor(cursor);
}

void TextBox::setLocked(bool locked) {
    state_.locked = locked;
    line() ? line()->setReadOnly(locked) : lines()->setReadOnly(locked);
}

void TextBox::drawText() {
    const QScopedValueRollback drawing(drawing_, true);
    line() ? line()->setText(toQt(text())) : lines()->setPlainText(toQt(text()));
    select(0);
}

void TextBox::drawLook() {
    Control::drawLook();
    if (line()) line()->setAlignment(toQt(align()) | Qt::AlignVCenter);
}

void TextBox::fitFont() {
    // Figures and short entries are narrowed to fit; a long text scrolls instead.
    constexpr int margins = 9;
    constexpr double mostOverflow = 1.6;
    const int room = widget()->width() - margins;
    if (!line() || state_.password || textWidth(text(), font()) > width() * mostOverflow) return Control::fitFont();
    setFittingFont(*line(), font(), line()->text(), room);
}

void TextBox::prepareFor(int character) {
    if (replacesTextWith(character) && !multiLine() && selStart() == 0) setText("");
}

bool TextBox::takesCharacter(int character) const {
    if (character == keys::backspace) return true;
    if (character == keys::escape || (character == keys::enter && !multiLine())) return false;
    const std::size_t added = character == keys::enter ? std::size(lineEnd) - 1 : 1;
    return maxLength() == 0 || text().size() - selLength() + added <= maxLength();
}

}  // namespace office
