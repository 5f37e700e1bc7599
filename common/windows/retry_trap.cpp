#include "common/windows/retry_trap.h"

#include "platform/forms/application.h"
#include "platform/forms/message_box.h"

namespace office {

bool RetryTrap::attempt(const std::function<void()>& step) {
    constexpr int failuresBeforeAsking = 3;
    while (const auto failure = failureOf(step)) {
        if (++failures_ < failuresBeforeAsking) continue;
        failures_ = 0;
        const Answer answer = ask({wording_(*failure)}, Buttons::RetryCancel);
        repaintNow();
        if (answer == Answer::Cancel) return false;
    }
    return true;
}

}  // namespace office
