#include "tests/support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/files/paths.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using Words = std::vector<std::string>;

/// The command does not outlive the test, even one that crashes.
pid_t launch(Words command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error(command.front() + " cannot be started");
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execvp(arguments.front(), arguments.data());
    _exit(EXIT_FAILURE);
}

bool succeeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

bool xdotool(Words words) {
    words.insert(words.begin(), "xdotool");
    return succeeds(launch(std::move(words)));
}

void require(bool done, const std::string& what) {
    if (done) return;
    // The titles of what is on the screen instead go to the test's output.
    xdotool({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"});
    throw std::runtime_error("could not " + what);
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number once it is ready.
    int ends[2];
    require(pipe(ends) == 0, "open a pipe");
    // "-r": on a busy machine a key can stay down long enough to repeat.
    server_ = launch({"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset", "-r", "-screen", "0", "1366x768x24"});
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && isDigit(digit);) number += digit;
    close(ends[0]);
    require(!number.empty(), "start Xvfb");

    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The programs are started detached, and by each other. This makes them all children, whose end can be seen.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    // The programs go with their display, and must not be taken for the next test's.
    eventually([] { return waitpid(-1, nullptr, WNOHANG) < 0; });
}

pid_t VirtualDisplay::start(std::string_view path) const {
    return launch({nativePath(path)});
}

void VirtualDisplay::enter(const std::string& title) const {
    require(eventually([&] {
                return xdotool({"search", "--onlyvisible", "--name", title, "windowfocus"});
            }),
            "find the window " + title);
}

void VirtualDisplay::waitUntilGone(const std::string& title) const {
    require(eventually([&] {
                return !xdotool({"search", "--onlyvisible", "--name", title, "sleep", "0"});
            }),
            "get rid of the window " + title);
}

void VirtualDisplay::answer(const std::string& title, std::string_view keys) const {
    enter(title);
    press(keys);
    waitUntilGone(title);
}

void VirtualDisplay::waitForAProgramToEnd() const {
    int status = 0;
    require(eventually([&] { return waitpid(-1, &status, WNOHANG) > 0; }), "see a program end");
    if (status != 0) throw std::runtime_error("a program ended with the status " + std::to_string(status));
}

void VirtualDisplay::press(std::string_view keys) const {
    Words words = split(keys, ' ');
    words.insert(words.begin(), "key");
    require(xdotool(words), "press " + std::string(keys));
}

void VirtualDisplay::type(const std::string& characters) const {
    require(xdotool({"type", "--", characters}), "type " + characters);
}

void VirtualDisplay::fillIn(const std::vector<std::string>& boxes) const {
    type(join(boxes, "\t") + "\t");
}

}  // namespace office
