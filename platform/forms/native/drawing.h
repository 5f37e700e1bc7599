#pragma once

// From the suite's text, twips and fonts to Qt's.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>
#include <string_view>

#include "platform/forms/design.h"

class QWidget;

namespace office {

/// CR LF and a lone CR become Qt's line end; character 0 is drawn as a blank.
QString toQt(std::string_view text);
std::string fromQt(const QString& text);

/// A caption with each "&" that is no access key doubled, as Qt wants it.
QString toQtCaption(std::string_view caption);
/// As it appears on the screen.
QString withoutAccessKey(std::string_view caption);

struct FittedCaption {
    QString forQt;
    QString shown;
};
/// A caption too wide for its room is broken at the blank that leaves its longer line shortest, where the room is
/// high enough for two lines, as a tall button shows it.
FittedCaption fitCaption(std::string_view caption, const QFont& font, QSize room);
/// In upper case; 0 when there is none.
char accessKeyOf(std::string_view caption);

/// Measures the screen and gives the application its look. Once, at start.
void prepareDrawing();
QRect workArea();
int toPixels(Twips length);
/// Edges are rounded, not sizes, so that controls that touch in twips touch on the screen.
QRect toPixels(const Rect& place);
Twips toTwips(int pixels);

QFont toQt(const Font& font);
/// Gives the widget `font`, narrowed and then reduced until `text` fits into `room` pixels, as far as stays readable.
void setFittingFont(QWidget& widget, const Font& font, const QString& text, int room);
/// Whether `text` fits in the widget's present font.
bool fits(const QWidget& widget, const QString& text, int room);
Qt::Alignment toQt(Align align);
/// A combo's drop-down button is as wide as a scroll bar, so that it grows with the font, and never narrower than
/// Fusion draws it.
int dropDownWidth();

}  // namespace office
