#pragma once

#include <chrono>

namespace office {

/// How long to wait for a lock that another program holds: a few seconds, unless a test sets it. Answers the time
/// that it replaces.
std::chrono::milliseconds setLockTimeout(std::chrono::milliseconds timeout);
/// Pauses before another try at a lock. Answers false instead when the time since `firstTry` is up.
bool waitForLock(std::chrono::steady_clock::time_point firstTry);

}  // namespace office
