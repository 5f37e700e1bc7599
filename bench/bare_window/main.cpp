// The deal desk's floor: a window of its size with as many controls, in plain Qt and with nothing behind them.
// As on the desk they lie on six tabs, so that only some of them are ever drawn.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

namespace {

constexpr int controlCount = 470;
constexpr int pageCount = 6;
constexpr int rowsOnPage = 20;

void addCaptionAndBox(QWidget& page, int number, QSize cell) {
    const int place = number / pageCount;
    const QRect caption({place / rowsOnPage * 2 * cell.width(), place % rowsOnPage * cell.height()}, cell);
    (new QLabel(QStringLiteral("Amount %1").arg(number), &page))->setGeometry(caption);
    (new QLineEdit(QStringLiteral("0.00"), &page))->setGeometry(caption.translated(cell.width(), 0));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("BARE WINDOW"));
    window.resize(QApplication::primaryScreen()->availableSize() * 0.95);

    for (int page = 1; page <= pageCount; ++page) window.addTab(new QWidget, QStringLiteral("Page %1").arg(page));
    const QSize cell(window.width() / 8, window.height() / (rowsOnPage + 2));
    for (int pair = 0; pair < controlCount / 2; ++pair) addCaptionAndBox(*window.widget(pair % pageCount), pair, cell);

    window.show();
    return QApplication::exec();
}
