#pragma once

// The system's print queues, through CUPS. Programs use port.h and printout.h instead.

#include <string>
#include <string_view>
#include <vector>

namespace office {

/// The default queue first; none where CUPS is not installed or not running.
std::vector<std::string> queueNames();

enum class JobFormat {
    Raw,   ///< Reaches the printer byte for byte.
    Text,  ///< UTF-8 that the printing system typesets.
};

/// `options` are name=value pairs separated by blanks. Raises unless the queue has taken the whole job.
void submitJob(std::string_view queue, JobFormat format, std::string_view bytes, const std::string& options = {});

}  // namespace office
