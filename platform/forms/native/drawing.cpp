#include "platform/forms/native/drawing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComplex>
#include <QWidget>
#include <cmath>

#include "platform/forms/screen.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr Twips screenHeight = 9000;
constexpr double twipsPerPoint = 20;
constexpr Twips scrollBarWidth = 195;
constexpr int fusionDropDownWidth = 19;

Screen screenSize;
double pixelsPerTwip = 1;

/// Fusion, with its fixed-size parts scaled like everything else.
class OfficeStyle : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return toPixels(165);
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return toPixels(40);
            case PM_MenuBarItemSpacing: return toPixels(110);
            case PM_ScrollBarExtent: return toPixels(scrollBarWidth);
            case PM_MessageBoxIconSize: return toPixels(420);
            case PM_LayoutLeftMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutBottomMargin: return toPixels(165);
            case PM_LayoutHorizontalSpacing:
            case PM_LayoutVerticalSpacing: return toPixels(105);
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect place = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox) return place;
        const int widening = dropDownWidth() - fusionDropDownWidth;
        if (part == SC_ComboBoxArrow) place.setLeft(place.left() - widening);
        if (part == SC_ComboBoxEditField) place.setRight(place.right() - widening);
        return place;
    }

    /// Fusion's arrow stays a few pixels wide however wide the button is, so a larger one is drawn over it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ComboBox || dropDownWidth() == fusionDropDownWidth) return;
        const QRectF button = subControlRect(control, option, SC_ComboBoxArrow, widget);
        const double halfWidth = button.width() / 5;
        const QPointF centre = button.center() + QPointF(0.5, 0.5);
        const QPointF corners[] = {centre + QPointF(-halfWidth, -halfWidth / 2),
                                   centre + QPointF(halfWidth, -halfWidth / 2), centre + QPointF(0, halfWidth / 2)};
        const QPalette::ColorGroup group = option->state & State_Enabled ? QPalette::Active : QPalette::Disabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(group, QPalette::ButtonText));
        painter->drawPolygon(corners, static_cast<int>(std::size(corners)));
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
            // Alt alone would move the keyboard to the menu bar, which is no control.
            case SH_MenuBar_AltKeyNavigation:
            case SH_ComboBox_Popup:
            case SH_DialogButtonBox_ButtonsHaveIcons:
            case SH_DialogButtonLayout:
            case SH_EtchDisabledText:
            case SH_ItemView_ActivateItemOnSingleClick: return 0;
            case SH_UnderlineShortcut: return 1;
            case SH_LineEdit_PasswordCharacter: return '*';
            default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

/// The programs choose colours for a light background, whatever the desktop's theme.
QPalette lightPalette() {
    const QColor face(*colours::face);
    QPalette palette(face, face);
    palette.setColor(QPalette::Highlight, QColor(0x2F6FB5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x787878));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

bool isFixedPitch(const Font& font) {
    return font.name == "Terminal" || font.name == "Fixedsys" || font.name.starts_with("Courier");
}

bool isLiteralAmpersand(std::string_view caption, std::size_t at) {
    if (at + 1 == caption.size() || caption[at + 1] == ' ') return true;
    const std::string_view around = at > 0 ? caption.substr(at - 1, 3) : "";
    return around == "A&H" || around == "F&I";
}

/// The caption without its mark, and the position of the access key in it.
std::pair<std::string, std::size_t> parseCaption(std::string_view caption) {
    std::string shown;
    std::size_t key = std::string::npos;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && !isLiteralAmpersand(caption, at) && caption[++at] != '&') key = shown.size();
        shown += caption[at];
    }
    return {shown, key};
}

/// The widest line.
int widthOf(const QString& text, const QFont& font) {
    return QFontMetrics(font).size(0, text).width();
}

QString toQtCaption(std::string_view shown, std::size_t key) {
    const auto escaped = [](std::string_view part) { return toQt(replaceAll(part, "&", "&&")); };
    if (key == std::string::npos) return escaped(shown);
    return escaped(shown.substr(0, key)) + u'&' + escaped(shown.substr(key));
}

}  // namespace

QString toQt(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == lineEnd) ++at;
        result += text[at] == '\r' ? u'\n' : text[at] == '\0' ? u' ' : toCodePoint(text[at]);
    }
    return result;
}

std::string fromQt(const QString& text) {
    std::string result;
    for (const QChar character : text) {
        if (character == u'\n') result += '\r';
        result += fromCodePoint(character.unicode()).value_or('?');
    }
    return result;
}

QString toQtCaption(std::string_view caption) {
    const auto [shown, key] = parseCaption(caption);
    return toQtCaption(shown, key);
}

FittedCaption fitCaption(std::string_view caption, const QFont& font, QSize room) {
    auto [shown, key] = parseCaption(caption);
    const QString oneLine = toQt(shown);
    const bool twoLinesFit = 2 * QFontMetrics(font).height() <= room.height();
    if (widthOf(oneLine, font) <= room.width() || !twoLinesFit) return {toQtCaption(shown, key), oneLine};

    std::size_t bestBreak = std::string::npos;
    int narrowest = widthOf(oneLine, font);
    for (std::size_t at = shown.find(' '); at != std::string::npos; at = shown.find(' ', at + 1)) {
        std::string lines = shown;
        lines[at] = '\n';
        if (const int width = widthOf(toQt(lines), font); width < narrowest) {
            narrowest = width;
            bestBreak = at;
        }
    }
    if (bestBreak != std::string::npos) shown[bestBreak] = '\n';
    return {toQtCaption(shown, key), toQt(shown)};
}

QString withoutAccessKey(std::string_view caption) {
    return toQt(parseCaption(caption).first);
}

char accessKeyOf(std::string_view caption) {
    const auto [shown, key] = parseCaption(caption);
    return key == std::string::npos ? '\0' : upper(shown[key]);
}

void prepareDrawing() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // On an upright screen the windows must still fit across.
    const int usedHeight = std::min(area.height(), area.width() * 5 / 6);
    pixelsPerTwip = usedHeight / static_cast<double>(screenHeight);
    screenSize = {toTwips(area.width()), screenHeight};

    QApplication::setStyle(new OfficeStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(toQt(Font{}));
}

Screen screen() {
    return screenSize;
}

void setScreen(Screen size, int pixelsHigh) {
    screenSize = size;
    pixelsPerTwip = pixelsHigh / static_cast<double>(screenHeight);
    QApplication::setFont(toQt(Font{}));
}

QRect workArea() {
    return {QGuiApplication::primaryScreen()->availableGeometry().topLeft(),
            QSize(toPixels(screenSize.width), toPixels(screenSize.height))};
}

int toPixels(Twips length) {
    return static_cast<int>(std::lround(length * pixelsPerTwip));
}

QRect toPixels(const Rect& place) {
    return {QPoint(toPixels(place.left), toPixels(place.top)),
            QPoint(toPixels(place.right()) - 1, toPixels(place.bottom()) - 1)};
}

Twips toTwips(int pixels) {
    return static_cast<Twips>(std::lround(pixels / pixelsPerTwip));
}

QFont toQt(const Font& font) {
    QFont result(isFixedPitch(font) ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    result.setStyleHint(isFixedPitch(font) ? QFont::Monospace : QFont::SansSerif);
    result.setPixelSize(std::max(1, toPixels(static_cast<Twips>(font.size * twipsPerPoint))));
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    result.setItalic(font.italic);
    result.setStretch(QFont::Unstretched);
    return result;
}

void setFittingFont(QWidget& widget, const Font& font, const QString& text, int room) {
    constexpr int narrowest = 80;
    constexpr int narrowingStep = 5;
    QFont result = toQt(font);
    const int smallest = std::max(1, result.pixelSize() * 3 / 4);
    while (!text.isEmpty() && widthOf(text, result) > room) {
        if (result.stretch() > narrowest) {
            result.setStretch(result.stretch() - narrowingStep);
        } else if (result.pixelSize() > smallest) {
            result.setPixelSize(result.pixelSize() - 1);
        } else {
            break;
        }
    }
    widget.setFont(result);
}

bool fits(const QWidget& widget, const QString& text, int room) {
    return widthOf(text, widget.font()) <= room;
}

int dropDownWidth() {
    return std::max(fusionDropDownWidth, toPixels(scrollBarWidth));
}

Qt::Alignment toQt(Align align) {
    return align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

Twips textWidth(std::string_view text, const Font& font) {
    return toTwips(widthOf(toQt(text), toQt(font)) + 1);
}

Hourglass::Hourglass() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace office
