#include "veq/exchange/command_lock.h"

namespace office::veq {

CommandLock::CommandLock(std::string_view firstFile, std::string_view busy) {
    const auto failure = failureOf([&] { lock_.emplace(firstFile, FileLock::Mode::ExclusiveWhenFree); });
    if (failure && failure->is(ErrorCode::DatabaseLocked))
        throw RuntimeError(static_cast<int>(ErrorCode::DatabaseLocked), std::string(busy));
    if (failure) throw RuntimeError(*failure);
}

}  // namespace office::veq
