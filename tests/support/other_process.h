#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <utility>

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office {

/// Runs `work` in a process of its own. Start it while this one has no database open, or it shares the locks.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<void()>& work) : id_(fork()) {
        if (id_ == 0) _exit(failureOf(work) ? 1 : 0);
    }
    ~OtherProcess() { kill(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    /// Waits for its end.
    bool succeeded() {
        int status = -1;
        waitpid(std::exchange(id_, 0), &status, 0);
        return status == 0;
    }

    void kill() {
        if (id_ <= 0) return;
        ::kill(id_, SIGKILL);
        succeeded();
    }

    /// For `work`: stops for good at this point.
    static void halt() {
        replaceFile("HALTED", "");
        pause();
    }
    static bool hasHalted() {
        return eventually([] { return ExistFile("HALTED"); });
    }

private:
    pid_t id_;
};

}  // namespace office
