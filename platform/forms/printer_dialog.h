#pragma once

#include <optional>

namespace office {

enum class PrintToFile { Hidden, Offered };

/// The numbers are the dialog's flags.
enum class PrintTarget { Printer = 0, File = 32 };

/// Lets the user choose the current printer, which PrinterPort() then answers. None when the user cancels.
///
/// The window is "frmPrinter", with the list "lstPrinters", "chkPrintToFile", "cmdOK" (Enter) and "cmdCancel" (Esc).
[[nodiscard]] std::optional<PrintTarget> showPrinterDialog(PrintToFile printToFile = PrintToFile::Hidden);

}  // namespace office
