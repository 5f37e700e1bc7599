#pragma once

#include <functional>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/runtime/progress.h"

namespace office::orvlog {

/// The frame in which a window shows how far a long command has come.
class ProgressBox {
public:
    ProgressBox(Container& surface, Twips left, Twips top);

    /// Shows the frame under `caption` until `command` ends, however it ends.
    void showDuring(std::string_view caption, const std::function<void(const Progress&)>& command);

private:
    Frame& fraPrgBox;
    ProgressBar& PrgBox;
};

}  // namespace office::orvlog
