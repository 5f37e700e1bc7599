#include "platform/forms/native/message_window.h"

#include <QLabel>

#include "platform/forms/native/drawing.h"
#include "platform/forms/screen.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using MessageWindowTest = WindowTest;

struct ShownBox {
    explicit ShownBox(const std::string& text) : box(QMessageBox::Critical, "KESTA", toQt(text), nullptr) {
        box.addButton(QMessageBox::Ok);
        box.show();
        WindowTest::settle();
    }

    int lines() const {
        const QLabel& label = *box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return label.height() / label.fontMetrics().lineSpacing();
    }
    int iconHeight() const {
        return box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->pixmap().height();
    }

    MessageWindow box;
};

TEST_F(MessageWindowTest, GrowsWithTheFontOnEverySizeOfScreen) {
    for (const int pixels : screenPixelHeights) {
        setScreen({16000, 9000}, pixels);
        const ShownBox line("CAN'T EXPORT -- MISSING STOCK # OR BUYER LAST NAME");
        EXPECT_EQ(line.lines(), 1) << pixels;
        EXPECT_GE(line.iconHeight(), 2 * line.box.fontMetrics().height()) << pixels;

        std::string longText;
        for (int sentence = 0; sentence < 20; ++sentence) longText += "THE DEAL FILE CANNOT BE WRITTEN. ";
        const ShownBox paragraph(longText);
        EXPECT_GT(paragraph.lines(), 2) << pixels;
        EXPECT_LE(paragraph.box.width(), workArea().width()) << pixels;
    }
}

}  // namespace
}  // namespace office
