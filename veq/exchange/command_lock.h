#pragma once

#include <optional>
#include <string_view>

#include "platform/database/file_lock.h"

namespace office::veq {

/// Keeps two users' runs of one command that writes a set of the office's files apart, so that the set is always one
/// run's. It holds the lock beside the first of the files for as long as it lives; a second run waits a few seconds for
/// the first to end and then raises `busy`, which says what the other user is doing, before it has written anything.
class CommandLock {
public:
    CommandLock(std::string_view firstFile, std::string_view busy);

private:
    std::optional<FileLock> lock_;
};

}  // namespace office::veq
