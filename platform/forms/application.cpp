#include "platform/forms/application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include "platform/files/paths.h"
#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"
#include "platform/forms/native/input.h"

namespace office {
namespace {

std::string title;

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int runProgram(std::string_view name, const std::function<void()>& start) {
    if (!hasDisplay()) {
        std::cerr << name << " needs a graphical display, and there is none (DISPLAY is not set).\n";
        return EXIT_FAILURE;
    }
    startWindows(name);
    trapped("", [&] {
        enterProgramFolder();
        start();
    });
    Focus& focus = Focus::instance();
    focus.whenLastWindowGone([] { QCoreApplication::exit(); });
    if (focus.front()) QApplication::exec();

    endProgram();
    focus.tidyUp();
    delete qApp;
    return EXIT_SUCCESS;
}

void startWindows(std::string_view name) {
    title = name;
    if (qApp) return;

    // Qt is not shown the command line, which is the program's own text.
    static int argumentCount = 1;
    static std::string programName = title;
    static char* arguments[] = {programName.data(), nullptr};
    QApplication::setDesktopSettingsAware(false);
    new QApplication(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    prepareDrawing();
    installInputFilter();
}

const std::string& programTitle() {
    return title;
}

void endProgram() {
    while (!loadedWindows().empty()) loadedWindows().back()->discard();
}

void repaintNow() {
    Focus::instance().handle([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void repaintNowAndThen() {
    static QDeadlineTimer pause;
    if (!pause.hasExpired()) return;
    repaintNow();
    pause.setRemainingTime(std::chrono::milliseconds(50));
}

void letEventsRun() {
    Focus::instance().handle([] { QCoreApplication::processEvents(); });
}

void leaveFocusedControl() {
    Focus::instance().leave();
}

}  // namespace office
