#include "kesta/misc/printer_choice.h"

#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

std::string printerDigits(const Settings& settings) {
    return Format(settings.PrtType, "0") + Format(settings.PrtType2, "0");
}

void takeDigits(std::string_view printSettings, std::size_t position, Settings& settings) {
    if (isBlank(printSettings)) return;
    settings.PrtType = toInteger(Val(mid(printSettings, position, 1)));
    settings.PrtType2 = toInteger(Val(mid(printSettings, position + 1, 1)));
}

}  // namespace

int printerInUse(const Settings& settings) {
    return settings.PrtType == formsPrinters[0].PrtType ? 0 : 1;
}

void usePrinter(int printer, Settings& settings) {
    settings.PrtType = formsPrinters.at(printer).PrtType;
    settings.PrtType2 = formsPrinters.at(printer).PrtType2;
}

void usePrinterForDeal(int printer, Settings& settings, Deal& deal) {
    deal.PrtSet = printerDigits(settings);
    usePrinter(printer, settings);
    deal.PrtSet += printerDigits(settings);
}

void restoreEarlierPrinter(Settings& settings, const Deal& deal) {
    takeDigits(deal.PrtSet, 1, settings);
}

void takePrinterOfDeal(Settings& settings, const Deal& deal) {
    takeDigits(deal.PrtSet, 3, settings);
}

}  // namespace office::kesta
