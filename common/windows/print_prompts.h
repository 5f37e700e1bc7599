#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace office {

/// Asks with OK and Cancel, under the program's title. False: the user cancelled.
[[nodiscard]] bool askForPaper(std::string_view prompt);

/// A command that prints one sheet: the printer dialog, the paper prompt, and then `sheet`'s text to the chosen
/// printer's port. `beforePrinting` runs once the user has chosen to print; when it answers false, nothing is
/// printed. False: nothing was printed. Raises when the sheet could not be sent.
bool printSheet(
    std::string_view paperPrompt, const std::function<std::string()>& sheet,
    const std::function<bool()>& beforePrinting = [] { return true; });

}  // namespace office
