#pragma once

// Why a menu command cannot run: each answers the message to show, or nothing when the command may go on.

#include <optional>
#include <string>

#include "kesta/foundation/deal.h"

namespace office::kesta {

using Refusal = std::optional<std::string>;

Refusal inventoryRefusal();
Refusal logExportRefusal(const Deal& deal);
/// Only a retail payment makes a loan, also on a lease deal.
Refusal loanExportRefusal(const Deal& deal);
Refusal formsRefusal(const Deal& deal);

/// Asked before forms are printed for a deal whose recalculation failed.
std::string printDespiteErrorQuestion(int errorNumber);

}  // namespace office::kesta
