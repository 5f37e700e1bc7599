#include "platform/files/lock_wait.h"

#include <thread>
#include <utility>

namespace office {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds lockTimeout = 5s;

}  // namespace

std::chrono::milliseconds setLockTimeout(std::chrono::milliseconds timeout) {
    return std::exchange(lockTimeout, timeout);
}

bool waitForLock(std::chrono::steady_clock::time_point firstTry) {
    if (std::chrono::steady_clock::now() - firstTry >= lockTimeout) return false;
    // Short, to catch the gap between two batches of another program's import.
    std::this_thread::sleep_for(1ms);
    return true;
}

}  // namespace office
