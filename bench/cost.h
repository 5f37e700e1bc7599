#pragma once

// Whatever is measured runs in a process of its own, so that it starts cold and has its own peak of memory.
// Time is processor time, which other work on the machine disturbs far less than it does the clock.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace office::bench {

struct Cost {
    double seconds = 0;
    /// The most that was resident.
    double megabytes = 0;
};

using Step = std::function<void()>;
using Command = std::vector<std::string>;

/// Of `work` alone, but with the memory that `prepare` took. Both run in a copy of this process. Raises when they do.
Cost costOf(
    const Step& work, const Step& prepare = [] {});
/// Of a command from its start to its end, with its output thrown away. Raises when it fails.
Cost costOf(const Command& command);

/// A program with a window, which runs for as long as this exists.
class RunningProgram {
public:
    explicit RunningProgram(const Command& command);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Waits until it has nothing left to do, and answers its cost since it started.
    Cost costAtRest() const;

private:
    pid_t process_;
};

}  // namespace office::bench
