#pragma once

#include <array>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

/// A printer that the contract forms can be laid out for, with the two settings that tell them so.
struct FormsPrinter {
    const char* caption;
    Integer PrtType;
    Integer PrtType2;
};

inline constexpr std::array<FormsPrinter, 2> formsPrinters = {{{"Okidata 321", 0, 0}, {"Okidata 321 Turbo", 3, 1}}};

/// The place of the settings' printer in formsPrinters; an unknown type counts as the Turbo.
int printerInUse(const Settings& settings);
void usePrinter(int printer, Settings& settings);
/// Also notes the settings before and after in the deal's PrtSet, so that either can be gone back to.
void usePrinterForDeal(int printer, Settings& settings, Deal& deal);
/// Goes back to the settings before.
void restoreEarlierPrinter(Settings& settings, const Deal& deal);
/// Goes back to the printer that a recalled deal's forms were last printed on.
void takePrinterOfDeal(Settings& settings, const Deal& deal);

}  // namespace office::kesta
