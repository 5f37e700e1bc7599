#include "platform/forms/record_bar.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "platform/forms/buttons.h"
#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"

namespace office {
namespace {

constexpr Twips arrowWidth = 285;

/// Painted, because the text faces cannot be relied on to have such signs.
class ArrowWidget : public QPushButton {
public:
    bool forward = false;
    bool toTheEnd = false;

private:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().buttonText());
        painter.translate(QRectF(rect()).center());
        const double unit = std::min(width(), height()) / 10.0;
        painter.scale(forward ? unit : -unit, unit);
        painter.drawPolygon(QPolygonF({{-1.5, -2}, {1.5, 0}, {-1.5, 2}}));
        if (toTheEnd) painter.drawRect(QRectF(1.5, -2, 0.7, 4));
    }
};

class ArrowButton : public Clickable {
public:
    ArrowButton(Container& container, const Design& design) : Clickable(container, design, new ArrowWidget) {}

    ArrowWidget& sign() const { return static_cast<ArrowWidget&>(button()); }

private:
    bool takesFocus() const override { return false; }
    void operate() override {
        Focus::instance().handleInput([this] { onClick.raise(); });
    }
};

QLabel& captionOf(const RecordBar& bar) {
    return static_cast<QLabel&>(*bar.widget());
}

}  // namespace

RecordBar::RecordBar(Container& container, const Design& design) : Container(container, design, new QLabel) {
    QLabel& caption = captionOf(*this);
    caption.setTextFormat(Qt::PlainText);
    caption.setAlignment(Qt::AlignCenter);
    caption.setFrameShape(QFrame::StyledPanel);
    caption.setBackgroundRole(QPalette::Base);

    addArrow(Arrow::First, ".first", "First Record");
    addArrow(Arrow::Previous, ".previous", "Previous Record");
    addArrow(Arrow::Next, ".next", "Next Record");
    addArrow(Arrow::Last, ".last", "Last Record");
}

void RecordBar::addArrow(Arrow arrow, const char* suffix, const char* tip) {
    auto& button = add<ArrowButton>({.name = name() + suffix, .tip = tip});
    button.sign().forward = arrow == Arrow::Next || arrow == Arrow::Last;
    button.sign().toTheEnd = arrow == Arrow::First || arrow == Arrow::Last;
    button.onClick("", [this, arrow] { onArrow.raise(arrow); });
}

void RecordBar::drawText() {
    captionOf(*this).setText(toQt(text()));
}

void RecordBar::drawPlace() {
    Container::drawPlace();
    const Twips lefts[] = {0, arrowWidth, width() - 2 * arrowWidth, width() - arrowWidth};
    for (std::size_t index = 0; index < std::size(lefts); ++index)
        children()[index]->move({lefts[index], 0, arrowWidth, height()});
}

void RecordBar::fitFont() {
    setFittingFont(*widget(), font(), toQt(text()), toPixels(width() - 4 * arrowWidth));
}

}  // namespace office
