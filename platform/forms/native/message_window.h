#pragma once

#include <QMessageBox>

#include "platform/forms/design.h"

namespace office {

/// A message box whose width and icon follow the font. Qt limits a box's width in pixels, which on a large screen would
/// break a one-line message into several short lines beside a small icon.
class MessageWindow : public QMessageBox {
public:
    /// A message wraps where it would be wider than the first, and no box is wider than the second or the screen.
    static constexpr Twips wrapWidth = 6000;
    static constexpr Twips widestBox = 12000;

    MessageWindow(Icon icon, const QString& title, const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitToText();
};

}  // namespace office
