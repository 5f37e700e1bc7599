#pragma once

#include <chrono>
#include <string_view>

#include "platform/files/descriptor.h"
#include "platform/files/lock_wait.h"

namespace office {

/// Linux lets a file be deleted or replaced while it is open elsewhere, and whatever is written to it after that is
/// lost. So all who open a database share this lock, and whoever deletes or replaces it must have the lock alone. It
/// lies on a hidden file beside the database, and ends with its holder's process at the latest.
class FileLock {
public:
    enum class Mode {
        Shared,
        Exclusive,
        /// Exclusive once the others have let go, waited for as a shared lock is.
        ExclusiveWhenFree,
    };

    /// Raises DatabaseLocked when the lock is not to be had in time, DatabaseInUse at once for an Exclusive one.
    FileLock(std::string_view databasePath, Mode mode);

private:
    Descriptor file_;
};

}  // namespace office
