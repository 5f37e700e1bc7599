#pragma once

#include <functional>
#include <string_view>

namespace office {

/// Runs `work` in a process of its own again and again, and `check` after each run. The process is killed after its
/// first change to a file of `folder`, then after its second, and so on; then it meets disks that are full sooner or
/// later. Each run finds the folder as it is now. No database may be open meanwhile.
void afterEachInterruption(std::string_view folder, const std::function<void()>& work,
                           const std::function<void()>& check);

}  // namespace office
