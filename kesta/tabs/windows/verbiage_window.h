#pragma once

#include <optional>
#include <string>

namespace office::kesta {

/// Shows frmVerb on one set of special verbiage. Answers the set's title once it has been saved.
std::optional<std::string> editVerbiage(int set);

}  // namespace office::kesta
