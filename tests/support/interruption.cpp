#include "tests/support/interruption.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>

#include "platform/files/paths.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t changeEvents = IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO;

int watch = -1;
volatile std::sig_atomic_t changesLeft = 0;

void countChange(int /*signal*/) {
    // An event that is not taken would swallow the next one of its kind.
    std::array<char, 4096> events;
    if (read(watch, events.data(), events.size()) <= 0) return;
    changesLeft = changesLeft - 1;
    if (changesLeft == 0) kill(getpid(), SIGKILL);
}

/// The signal arrives as the call that made the change returns, so the place of the kill does not depend on timing.
void dieAfter(int changes, const fs::path& folder) {
    changesLeft = changes;
    std::signal(SIGIO, countChange);
    watch = inotify_init();
    inotify_add_watch(watch, folder.c_str(), changeEvents);
    fcntl(watch, F_SETOWN, getpid());
    fcntl(watch, F_SETFL, O_ASYNC | O_NONBLOCK);
}

/// Answers whether the process was killed.
bool runApart(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        failureOf(work);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "the process crashed";
    return killed;
}

/// Another process is stopped in the very call that changes a file of the folder, so that where it is killed does not
/// depend on timing either.
class StopAtEachChange {
public:
    StopAtEachChange(const fs::path& folder, pid_t program) : watch_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watch_, folder.c_str(), changeEvents);
        fcntl(watch_, F_SETSIG, SIGSTOP);
        fcntl(watch_, F_SETOWN, program);
        fcntl(watch_, F_SETFL, O_ASYNC | O_NONBLOCK);
    }
    ~StopAtEachChange() { close(watch_); }
    StopAtEachChange(const StopAtEachChange&) = delete;
    StopAtEachChange& operator=(const StopAtEachChange&) = delete;

    /// Since the last call.
    int changesMade() const {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> events;
        for (ssize_t size = 0; (size = read(watch_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size; ++count)
                at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(&events[at])->len);
        }
        return count;
    }

private:
    int watch_;
};

/// Answers whether the program was killed before the work was finished.
bool killAfter(int changesToMake, pid_t program, const fs::path& folder, const std::function<void()>& work,
               const std::function<bool()>& finished) {
    int made = 0;
    {
        const StopAtEachChange stops(folder, program);
        work();
        for (;;) {
            bool stopped = false;
            const auto stoppedOrFinished = [&] {
                int status = 0;
                stopped = waitpid(program, &status, WUNTRACED | WNOHANG) == program && WIFSTOPPED(status);
                return stopped || finished();
            };
            if (!eventually(stoppedOrFinished)) ADD_FAILURE() << "the program neither changed a file nor finished";
            if (!stopped) break;
            made += stops.changesMade();
            if (made >= changesToMake) break;
            kill(program, SIGCONT);
        }
    }
    // This also ends a program that is stopped.
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    return made >= changesToMake;
}

/// The folder itself stays, for it may be the current one.
void restore(const fs::path& folder, const fs::path& copy) {
    for (const fs::path& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    fs::copy(copy, folder, fs::copy_options::recursive);
}

/// Runs the work once for each change that it makes, killed after that change, and then once to its end; the folder is
/// checked after each run, and put back as it was.
void killAtEachChange(const fs::path& native, const fs::path& copy, const std::function<bool(int)>& killedAfter,
                      const std::function<void()>& check) {
    int kills = 0;
    for (;; ++kills) {
        SCOPED_TRACE("killed after change " + std::to_string(kills + 1));
        const bool killed = killedAfter(kills + 1);
        check();
        restore(native, copy);
        if (!killed) break;
    }
    EXPECT_GT(kills, 0);
}

}  // namespace

void afterEachInterruption(std::string_view folder, const std::function<void()>& work,
                           const std::function<void()>& check) {
    const fs::path native = fs::canonical(nativePath(folder));
    const fs::path copy = native.string() + ".before";
    fs::copy(native, copy, fs::copy_options::recursive);

    killAtEachChange(
        native, copy,
        [&](int changes) {
            return runApart([&] {
                dieAfter(changes, native);
                work();
            });
        },
        check);

    for (std::size_t room = 256; room < 100'000; room *= 2) {
        SCOPED_TRACE("disk full at " + std::to_string(room));
        runApart([&] {
            const FullDisk disk(room);
            work();
        });
        check();
        restore(native, copy);
    }
    fs::remove_all(copy);
}

void afterEachKill(std::string_view folder, const std::function<pid_t()>& start, const std::function<void()>& work,
                   const std::function<bool()>& finished, const std::function<void()>& check) {
    const fs::path native = fs::canonical(nativePath(folder));
    const fs::path copy = native.string() + ".before";
    fs::copy(native, copy, fs::copy_options::recursive);

    killAtEachChange(
        native, copy, [&](int changes) { return killAfter(changes, start(), native, work, finished); }, check);
    fs::remove_all(copy);
}

}  // namespace office
