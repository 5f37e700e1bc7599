#include "platform/printing/port.h"

#include <optional>

#include "platform/files/paths.h"
#include "platform/printing/queues.h"
#include "platform/runtime/text.h"
#include "platform/system/process.h"

namespace office {
namespace {

std::optional<Port> chosenPrinter;

}  // namespace

std::vector<Port> availablePrinters() {
    std::vector<Port> printers;
    for (const std::string& name : queueNames()) printers.push_back(Port::queue(name));
    printers.push_back(Port::printFolder());
    return printers;
}

Port defaultPrinter() {
    return availablePrinters().front();
}

Port PrinterPort() {
    return chosenPrinter ? *chosenPrinter : defaultPrinter();
}

void choosePrinter(const Port& printer) {
    chosenPrinter = printer;
}

Port parallelPort(std::string_view name) {
    const std::string target = trim(environmentValue(before(name, ":").c_str()));
    if (target.empty()) return defaultPrinter();
    const bool isPath = target.find_first_of("/\\") != std::string::npos;
    return isPath ? Port::file(pathFromCommandLine(target)) : Port::queue(target);
}

}  // namespace office
