#pragma once

#include <string>
#include <string_view>

#include "kesta/foundation/deal.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

/// Makes the deal an untouched cash sale of today, for personal use, with every add-on row taxable.
void startBlankDeal(Deal& deal);

/// Copies the default add-on rows that have a description into the deal.
void UpdateExtras(Deal& deal, const Settings& settings);

/// What the command line asks for: a deal file's path, and a "|" after it when the forms menu is not wanted.
struct StartRequest {
    std::string dealFile;  ///< Empty: a blank deal.
    bool opensFormsMenu = false;

    bool operator==(const StartRequest&) const = default;
};

StartRequest parseCommandLine(std::string_view commandLine);

/// The list editor's argument: the deal to come back to, or "NONE" for one without a stock number, and the dealer.
std::string listEditorArgument(std::string_view stockNumber, std::string_view dealFile, std::string_view dealerName);

}  // namespace office::kesta
