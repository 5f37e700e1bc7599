#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace office {

/// Starts a program without a shell and without waiting for it; `argument` reaches it as exactly one argument.
/// The name is tried as it stands, then with and without ".EXE". Raises when the program cannot be started.
void startProgram(std::string_view path, std::optional<std::string_view> argument = std::nullopt);

/// A program's arguments joined by blanks.
std::string commandLineText(int argc, const char* const* argv);

/// Empty when the value is not set.
std::string environmentValue(const char* name);

}  // namespace office
