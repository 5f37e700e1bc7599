#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>

namespace office {

/// Runs `work` in a process of its own again and again, and `check` after each run. The process is killed after its
/// first change to a file of `folder`, then after its second, and so on; then it meets disks that are full sooner or
/// later. Each run finds the folder as it is now. No database may be open meanwhile.
void afterEachInterruption(std::string_view folder, const std::function<void()>& work,
                           const std::function<void()>& check);

/// The same for a real program. `start` starts it as a child of this process, brings it to the brink of the work and
/// answers its process; `work` sets it going, and `finished` tells when the work is over. The program is killed after
/// its first change to a file of `folder` in the work, then after its second, and so on, until a run in which the work
/// is finished first; that program is then ended as well. The folder is as it was before each `start`.
void afterEachKill(std::string_view folder, const std::function<pid_t()>& start, const std::function<void()>& work,
                   const std::function<bool()>& finished, const std::function<void()>& check);

}  // namespace office
