#include "bench/cost.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office::bench {
namespace {

constexpr double kilobytesPerMegabyte = 1024;
/// Shorter than the blink of a caret.
constexpr std::chrono::milliseconds restingTime(150);

pid_t startCopy(const Step& step) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process can be started");
    if (child > 0) return child;
    const auto failure = failureOf(step);
    if (failure) std::cerr << failure->description() << '\n';
    _exit(failure ? EXIT_FAILURE : EXIT_SUCCESS);
}

pid_t startCommand(Command command) {
    return startCopy([&command] {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        throw std::runtime_error(command.front() + " cannot be started");
    });
}

Cost costAtEnd(pid_t child) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("the work failed");
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec * 1'000'000 + time.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / kilobytesPerMegabyte};
}

double secondsUsedBy(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the program has ended");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string statusOf(pid_t process, const std::string& heading) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(heading) && !contains(line, "zombie")) return after(line, "\t");
    }
    throw std::runtime_error("the program has ended");
}

}  // namespace

Cost costOf(const Step& work, const Step& prepare) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe can be opened");
    double seconds = 0;
    const pid_t child = startCopy([&] {
        prepare();
        const double before = secondsUsedBy(getpid());
        work();
        seconds = secondsUsedBy(getpid()) - before;
        std::ignore = write(ends[1], &seconds, sizeof seconds);
    });
    close(ends[1]);
    std::ignore = read(ends[0], &seconds, sizeof seconds);
    close(ends[0]);
    return {seconds, costAtEnd(child).megabytes};
}

Cost costOf(const Command& command) {
    return costAtEnd(startCommand(command));
}

RunningProgram::RunningProgram(const Command& command) : process_(startCommand(command)) {}

RunningProgram::~RunningProgram() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

Cost RunningProgram::costAtRest() const {
    while (true) {
        const double seconds = secondsUsedBy(process_);
        std::this_thread::sleep_for(restingTime);
        if (contains(statusOf(process_, "State:"), "sleeping") && secondsUsedBy(process_) == seconds)
            return {seconds, std::stod(statusOf(process_, "VmHWM:")) / kilobytesPerMegabyte};
    }
}

}  // namespace office::bench
