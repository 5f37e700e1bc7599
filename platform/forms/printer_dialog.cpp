#include "platform/forms/printer_dialog.h"

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "platform/printing/port.h"

namespace office {
namespace {

class frmPrinter : public Window {
public:
    explicit frmPrinter(PrintToFile printToFile);

    std::optional<PrintTarget> target() const { return target_; }

private:
    void listPrinters();
    void accept();

    std::vector<Port> printers_;
    std::optional<PrintTarget> target_;

    ListBox& lstPrinters = add<ListBox>({.name = "lstPrinters", .at = {180, 420, 4200, 1320}});
    CheckBox& chkPrintToFile =
        add<CheckBox>({.name = "chkPrintToFile", .at = {180, 1950, 1500, 285}, .text = "Print to fi&le"});
    Button& cmdOK = add<Button>({.name = "cmdOK", .at = {2100, 1905, 1080, 375}, .text = "OK", .isDefault = true});
    Button& cmdCancel =
        add<Button>({.name = "cmdCancel", .at = {3300, 1905, 1080, 375}, .text = "Cancel", .isCancel = true});
};

frmPrinter::frmPrinter(PrintToFile printToFile) : Window({.name = "frmPrinter", .text = "Print"}) {
    setClientSize(4560, 2445);
    add<Label>({.name = "lblPrinters", .at = {180, 135, 4200, 240}, .text = "Select Printer"});
    chkPrintToFile.setVisible(printToFile == PrintToFile::Offered);

    onLoad("Print", [this] { listPrinters(); });
    lstPrinters.onDblClick("Print", [this] { accept(); });
    cmdOK.onClick("Print", [this] { accept(); });
    cmdCancel.onClick("Print", [this] { unload(); });
}

void frmPrinter::listPrinters() {
    printers_ = availablePrinters();
    for (const Port& printer : printers_) {
        lstPrinters.addItem(printer == Port::printFolder() ? "Print folder (PRINTS)" : printer.name);
    }
    const auto current = std::ranges::find(printers_, PrinterPort());
    lstPrinters.setListIndex(current == printers_.end() ? 0 : static_cast<int>(current - printers_.begin()));
}

void frmPrinter::accept() {
    choosePrinter(printers_.at(lstPrinters.listIndex()));
    target_ = chkPrintToFile.checked() ? PrintTarget::File : PrintTarget::Printer;
    unload();
}

}  // namespace

std::optional<PrintTarget> showPrinterDialog(PrintToFile printToFile) {
    frmPrinter dialog(printToFile);
    dialog.showModal();
    return dialog.target();
}

}  // namespace office
