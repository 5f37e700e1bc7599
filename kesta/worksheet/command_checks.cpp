#include "kesta/worksheet/command_checks.h"

#include "kesta/posting/inventory_link.h"
#include "kesta/posting/loan_export.h"
#include "kesta/posting/log_export.h"
#include "platform/files/file_system.h"

namespace office::kesta {

Refusal inventoryRefusal() {
    if (!ExistFile(inventoryFile)) return "NO INVENTORY FILE FOUND";
    return std::nullopt;
}

Refusal logExportRefusal(const Deal& deal) {
    if (!ExistFile(logFile)) return "NO ORV FILE FOUND";
    if (isBlank(deal.Sale1.StkNbr) || isBlank(deal.By.LName))
        return "CAN'T EXPORT -- MISSING STOCK # OR BUYER LAST NAME";
    return std::nullopt;
}

Refusal loanExportRefusal(const Deal& deal) {
    if (!ExistFile(loanFile)) return "NO PELMARK FILE FOUND";
    if (deal.MoPmt == Currency() || isBlank(deal.By.LName)) return "CAN'T EXPORT -- MISSING PAYMENT OR BUYER LAST NAME";
    return std::nullopt;
}

Refusal formsRefusal(const Deal& deal) {
    if (isBlank(deal.Sale1.StkNbr)) return "CAN'T RUN FORMS MENU, NO DEAL LOADED OR MISSING STOCK #";
    return std::nullopt;
}

std::string printDespiteErrorQuestion(int errorNumber) {
    return "THIS DEAL HAS AN ERROR (" + std::to_string(errorNumber) + ")" + lineEnd +
           "AND MAY HAVE INCORRECT NUMBERS." + lineEnd + "DO YOU STILL WANT TO PRINT.";
}

}  // namespace office::kesta
