#include "platform/forms/displays.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/native/drawing.h"
#include "platform/forms/screen.h"

namespace office {
namespace {

constexpr Twips borderPadding = 30;

QLabel& labelOf(const Label& control) {
    return static_cast<QLabel&>(*control.widget());
}

}  // namespace

Label::Label(Container& container, const Design& design) : Control(container, design, new QLabel) {
    QLabel& label = labelOf(*this);
    label.lower();
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(design.multiLine);
    label.setIndent(design.border ? toPixels(borderPadding) : 0);
    if (design.border) label.setFrameShape(QFrame::StyledPanel);
}

void Label::drawText() {
    labelOf(*this).setText(toQt(text()));
    if (!state_.autoSize) return;
    const Twips growth = textWidth(text(), font()) + (state_.border ? 3 * borderPadding : 0) - width();
    state_.at.width += growth;
    state_.at.left -= align() == Align::Right ? growth : align() == Align::Centre ? growth / 2 : 0;
    drawPlace();
}

void Label::drawLook() {
    Control::drawLook();
    labelOf(*this).setAlignment(toQt(align()) | (state_.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
}

/// A heading underlined through its trailing blanks draws its rule to the label's right edge, however far the label
/// was widened for the screen.
void Label::fitFont() {
    QLabel& label = labelOf(*this);
    if (state_.multiLine) return Control::fitFont();
    const QString caption = toQt(text());
    const int room = label.contentsRect().width() - label.indent();
    setFittingFont(label, font(), caption, room);
    if (!font().underline || align() != Align::Left || !caption.endsWith(u' ')) return;
    const QFontMetricsF metrics(label.font());
    const auto blanks = static_cast<qsizetype>((room - metrics.horizontalAdvance(caption)) /
                                               std::max(1.0, metrics.horizontalAdvance(u' ')));
    label.setText(caption + QString(std::max<qsizetype>(0, blanks), u' '));
}

Line::Line(Container& container, const Design& design) : Control(container, design, new QWidget) {
    widget()->lower();
}

void Line::drawPlace() {
    const Rect shown =
        cutToContainer({std::min(x1(), x2()), std::min(y1(), y2()), std::abs(width()), std::abs(height())});
    const int thickness = std::max(1, toPixels(10));
    const QRect span = toPixels(shown);
    const bool outside = shown.width < 0 || shown.height < 0;
    widget()->setGeometry({span.topLeft(), outside ? QSize(0, 0) : span.size().expandedTo({thickness, thickness})});
}

void Line::drawLook() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(foreColour().value_or(*colours::grey)));
    widget()->setPalette(palette);
    widget()->setAutoFillBackground(true);
}

ProgressBar::ProgressBar(Container& container, const Design& design) : Control(container, design, new QProgressBar) {
    static_cast<QProgressBar*>(widget())->setTextVisible(false);
}

void ProgressBar::setMaximum(int maximum) {
    maximum_ = std::max(1, maximum);
    value_ = std::min(value_, maximum_);
    static_cast<QProgressBar*>(widget())->setMaximum(maximum_);
}

void ProgressBar::setValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    paint(value_ == 0 || value_ == maximum_);
}

void ProgressBar::advance() {
    value_ = value_ % maximum_ + 1;
    paint(false);
}

void ProgressBar::paint(bool atOnce) {
    constexpr std::int64_t millisecondsBetweenPaints = 50;
    const std::int64_t now = QDeadlineTimer::current().deadline();
    if (!atOnce && now - paintedAt_ < millisecondsBetweenPaints) return;
    paintedAt_ = now;
    static_cast<QProgressBar*>(widget())->setValue(value_);
    repaintNow();
}

Progress ProgressBar::follower() {
    return [this](std::size_t done, std::size_t total) {
        setMaximum(static_cast<int>(total));
        setValue(static_cast<int>(done));
    };
}

}  // namespace office
