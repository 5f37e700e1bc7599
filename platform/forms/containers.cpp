#include "platform/forms/containers.h"

#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"

namespace office {
namespace {

constexpr QRgb borderColour = 0xB4B4B4;
constexpr Twips captionIndent = 120;

/// Fusion sets the title above the border, which would leave no room for the children.
class FrameWidget : public QGroupBox {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QString caption = title().replace(QStringLiteral("&&"), QStringLiteral("&"));
        const int lineHeight = fontMetrics().height();
        painter.setPen(QColor(borderColour));
        painter.drawRect(rect().adjusted(0, lineHeight / 2, -1, -1));
        if (caption.isEmpty()) return;

        const QRect place(toPixels(captionIndent), 0, fontMetrics().horizontalAdvance(caption), lineHeight);
        painter.fillRect(place.adjusted(-toPixels(30), 0, toPixels(30), 0), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(place, Qt::TextDontClip, caption);
    }
};

class PageWidget : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(borderColour));
        painter.drawRect(rect().adjusted(0, toPixels(TabControl::stripHeight) - 1, -1, -1));
    }
};

/// Tabs of equal width that change only when their control says so.
class TabStrip : public QTabBar {
public:
    TabStrip(QWidget* parent, TabControl& control) : QTabBar(parent), control_(control) {
        setFocusPolicy(Qt::NoFocus);
        setUsesScrollButtons(false);
        setDrawBase(false);
    }

private:
    QSize tabSizeHint(int) const override { return {width() / std::max(1, count()), height()}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void wheelEvent(QWheelEvent*) override {}
    void keyPressEvent(QKeyEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override {
        if (const int index = tabAt(event->pos()); index >= 0) control_.choose(index);
    }

    TabControl& control_;
};

}  // namespace

Panel::Panel(Container& container, const Design& design) : Container(container, design, new QFrame) {
    if (design.border) static_cast<QFrame*>(widget())->setFrameShape(QFrame::StyledPanel);
}

Frame::Frame(Container& container, const Design& design) : Container(container, design, new FrameWidget) {}

void Frame::drawText() {
    static_cast<QGroupBox*>(widget())->setTitle(withoutAccessKey(text()).replace(u'&', QStringLiteral("&&")));
    widget()->update();
}

void Frame::fitFont() {
    setFittingFont(*widget(), font(), withoutAccessKey(text()), toPixels(width() - 2 * captionIndent));
}

TabPage::TabPage(Container& tabs, const Design& design) : Container(tabs, design, new PageWidget) {
    widget()->lower();
}

void TabPage::drawText() {
    static_cast<TabControl*>(container())->drawCaptions();
}

TabControl::TabControl(Container& container, const Design& design)
    : Container(container, design, new QWidget), strip_(new TabStrip(widget(), *this)) {
    // The strip is what a user sees and clicks as the tab control.
    strip_->setObjectName(widget()->objectName());
    widget()->setObjectName({});
}

TabPage& TabControl::addPage(std::string_view caption) {
    TabPage& page =
        add<TabPage>({.at = {0, 0, width(), height()}, .text = std::string(caption), .visible = pages_.empty()});
    pages_.push_back(&page);
    strip_->addTab({});
    drawCaptions();
    return page;
}

TabPage& TabControl::page(int index) const {
    if (index < 0 || index >= pageCount()) throw RuntimeError(ErrorCode::Subscript, name());
    return *pages_[index];
}

void TabControl::setTab(int index) {
    TabPage& next = page(index);
    if (index == tab_) return;
    const int previous = std::exchange(tab_, index);
    Focus::instance().handle([&] {
        for (const Control* holder = window().activeControl(); holder; holder = holder->container()) {
            if (holder == &page(previous)) setFocus();
        }
        next.setVisible(true);
        page(previous).setVisible(false);
        strip_->setCurrentIndex(index);
        onClick.raise(previous);
    });
}

void TabControl::choose(int index) {
    Focus::instance().handleCommand([&] {
        if (!usable() || !window().shown()) return;
        setFocus();
        setTab(index);
    });
}

void TabControl::turn(int step) {
    choose((tab_ + step + pageCount()) % pageCount());
}

void TabControl::drawPlace() {
    Container::drawPlace();
    strip_->setGeometry(0, 0, widget()->width(), toPixels(stripHeight));
    for (TabPage* page : pages_) page->resize(width(), height());
}

void TabControl::drawCaptions() {
    for (int index = 0; index < pageCount(); ++index) strip_->setTabText(index, toQtCaption(page(index).text()));
    refitFont();
}

void TabControl::fitFont() {
    QString captions;
    for (const TabPage* page : pages_) captions += withoutAccessKey(page->text()) + u'\n';
    constexpr int padding = 24;
    setFittingFont(*strip_, font(), captions, strip_->width() / std::max(1, pageCount()) - padding);
}

QWidget* TabControl::focusWidget() const {
    return strip_;
}

bool TabControl::takeAccessKey(char letter) {
    for (int step = 1; step <= pageCount(); ++step) {
        if (accessKeyOf(page((tab_ + step) % pageCount()).text()) != letter) continue;
        turn(step);
        return true;
    }
    return false;
}

bool TabControl::takeKey(const Key& key) {
    if (key.code != keys::left && key.code != keys::right) return false;
    turn(key.code == keys::left ? -1 : 1);
    return true;
}

}  // namespace office
