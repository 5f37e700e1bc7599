#pragma once

#include <cstddef>
#include <functional>

namespace office {

/// How a long rule tells its window how far it has come. The total is 0 where it is not known. A database may be
/// locked meanwhile, so this must not wait for the user.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

}  // namespace office
