#pragma once

#include <string>
#include <string_view>

#include "platform/printing/port.h"

namespace office {

/// All that one command prints. Make one for the command and send it each page:
///
///     Printout printout(PrinterPort());
///     for (const std::string& page : pages) printout.send(page);
///
/// A queue gets a job for each page, so the user can feed sheets in between. The print folder gets one new file.
class Printout {
public:
    explicit Printout(Port port) : port_(std::move(port)) {}
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    /// One opening of the port: the bytes go out unchanged, and none make no job or file. Raises when that fails.
    void send(std::string_view bytes);

private:
    void sendToPrintFolder(std::string_view bytes);

    Port port_;
    std::string folderFile_;  ///< Empty until the print folder has taken the first page.
};

enum class PrintQuality { Draft, Medium, High };

/// The printer object: unlike a port's bytes, its text is set in a fixed-pitch font by the printing system.
struct PrinterDocument {
    std::string text;
    int charactersPerInch = 10;
    PrintQuality quality = PrintQuality::Medium;
};

/// Prints the document and ends its last page. Raises when that fails.
void printDocument(const Port& printer, const PrinterDocument& document);

}  // namespace office
