#pragma once

#include <functional>
#include <string>

#include "platform/runtime/error.h"

namespace office {

/// For a command that tries a failing step again at once, and at its third failure asks whether to go on trying.
/// Failures are counted over the whole command; only Retry starts the count again.
class RetryTrap {
public:
    using Wording = std::function<std::string(const RuntimeError&)>;

    /// The question's text is the error's description unless `wording` makes another.
    explicit RetryTrap(Wording wording = &RuntimeError::description) : wording_(std::move(wording)) {}

    /// Repeats `step` until it succeeds, so a failed step must leave nothing half done. False: the user cancelled.
    [[nodiscard]] bool attempt(const std::function<void()>& step);

private:
    Wording wording_;
    int failures_ = 0;
};

}  // namespace office
