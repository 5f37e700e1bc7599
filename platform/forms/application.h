#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace office {

/// The whole of a program's main(): enters its folder, runs `start`, and serves its windows until the last has gone.
/// The name is the title of boxes that have none of their own.
int runProgram(std::string_view name, const std::function<void()>& start);

/// Sets the window system up, once, and names the program. runProgram does this; tests do it themselves.
void startWindows(std::string_view name);
const std::string& programTitle();

/// Unloads every window, running no handler, so that the program ends when the current handler returns.
void endProgram();

/// Brings the screen up to date during a long job. Keys and clicks wait.
void repaintNow();
/// The same, but at most twenty times a second, so that it is cheap in a loop.
void repaintNowAndThen();
/// Lets keys and clicks in too, for a job that can be cancelled. Disable whatever must not be started meanwhile.
void letEventsRun();

/// Runs the focused control's LostFocus now, as a menu command does, for a key that acts on what has been typed.
/// The control gets GotFocus again after the current handler.
void leaveFocusedControl();

}  // namespace office
