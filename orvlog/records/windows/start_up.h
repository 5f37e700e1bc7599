#pragma once

namespace office::orvlog {

/// Prepares the log, reads the settings, asks for the password when they say so, and shows the record window. Without
/// the right password no window is left, which ends the program.
void Main();

}  // namespace office::orvlog
