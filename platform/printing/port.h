#pragma once

// Where printed text can go.

#include <string>
#include <string_view>
#include <vector>

namespace office {

inline constexpr std::string_view printFolderPath = "C:\\PRINTS";

struct Port {
    enum class Kind { PrintFolder, Queue, File };

    static Port printFolder() { return {}; }
    static Port queue(std::string_view name) { return {Kind::Queue, std::string(name)}; }
    /// A device, or a file that is appended to, by its suite path.
    static Port file(std::string_view path) { return {Kind::File, std::string(path)}; }

    bool operator==(const Port&) const = default;

    Kind kind = Kind::PrintFolder;
    std::string name;
};

/// What the printer dialog offers: the system's print queues, the default one first, and then the print folder.
std::vector<Port> availablePrinters();
/// The system's default queue, or the print folder where there is no queue.
Port defaultPrinter();

/// The current printer: the one last chosen in the printer dialog, else the default printer.
Port PrinterPort();
void choosePrinter(const Port& printer);

/// The port "LPT1:" or "LPT2:": what the environment value of that name (less the colon) holds, else the default
/// printer. A value with a "/" or "\" in it is a device or a file, any other a queue.
Port parallelPort(std::string_view name = "LPT1:");

}  // namespace office
