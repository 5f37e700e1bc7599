#pragma once

namespace office {

/// Asks for the start-up password in the modal window "frmPW" until it is right. False when the user gives up, when no
/// password has been set and when it cannot be read; the user has then been told why. Never raises, so that a caller
/// which skips a failing step cannot skip this one.
[[nodiscard]] bool askStartupPassword();

}  // namespace office
