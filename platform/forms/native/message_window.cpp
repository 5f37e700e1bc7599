#include "platform/forms/native/message_window.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/forms/native/drawing.h"

namespace office {
namespace {

/// Drawn at the size that the style asks for: Qt's own pictures of these icons stop at 32 pixels.
QPixmap drawnIcon(QMessageBox::Icon icon, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0.5, 0.5, size - 1.0, size - 1.0);
    const auto sign = [&](const QColor& colour, QChar mark, QRectF place) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, size * 7 / 10));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(place, Qt::AlignCenter, mark);
    };

    painter.setPen(Qt::NoPen);
    switch (icon) {
        case QMessageBox::Warning: {
            const QPointF corners[] = {{size / 2.0, 0.5}, {size - 0.5, size - 0.5}, {0.5, size - 0.5}};
            painter.setBrush(QColor(0xF2C230));
            painter.drawPolygon(corners, static_cast<int>(std::size(corners)));
            sign(Qt::black, u'!', area.adjusted(0, size / 6.0, 0, 0));
            break;
        }
        case QMessageBox::Critical:
            painter.setBrush(QColor(0xD23C32));
            painter.drawEllipse(area);
            sign(Qt::white, u'\u00D7', area);
            break;
        default:
            painter.setBrush(QColor(0x2F6FB5));
            painter.drawEllipse(area);
            sign(Qt::white, icon == QMessageBox::Question ? u'?' : u'i', area);
    }
    return picture;
}

}  // namespace

MessageWindow::MessageWindow(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, NoButton, parent) {
    setTextFormat(Qt::PlainText);
    if (icon != NoIcon)
        setIconPixmap(drawnIcon(icon, style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this)));
}

bool MessageWindow::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) fitToText();
    return handled;
}

void MessageWindow::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    // Qt has centred the box by the size that it gave it.
    const QSize given = size();
    fitToText();
    move(pos() + QPoint(given.width() - width(), given.height() - height()) / 2);
}

/// As Qt sizes a box, with the limits in twips: as wide as the text, which wraps only beyond the wrapping width.
void MessageWindow::fitToText() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !layout()) return;
    const int widest = std::min(toPixels(widestBox), workArea().width());

    label->setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > toPixels(wrapWidth)) {
        label->setWordWrap(true);
        layout()->activate();
        width = std::min(std::max(layout()->totalMinimumSize().width(), toPixels(wrapWidth)), widest);
    }
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace office
