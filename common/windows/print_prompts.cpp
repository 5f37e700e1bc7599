#include "common/windows/print_prompts.h"

#include "platform/forms/message_box.h"
#include "platform/forms/printer_dialog.h"
#include "platform/printing/printout.h"

namespace office {

bool askForPaper(std::string_view prompt) {
    return ask({std::string(prompt)}, Buttons::OkCancel) == Answer::Ok;
}

bool printSheet(std::string_view paperPrompt, const std::function<std::string()>& sheet,
                const std::function<bool()>& beforePrinting) {
    if (!showPrinterDialog() || !askForPaper(paperPrompt) || !beforePrinting()) return false;
    Printout(PrinterPort()).send(sheet());
    return true;
}

}  // namespace office
