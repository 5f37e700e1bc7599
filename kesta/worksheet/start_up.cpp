#include "kesta/worksheet/start_up.h"

#include "platform/files/paths.h"
#include "platform/runtime/date.h"

namespace office::kesta {
namespace {

void takeDefaultRows(ExtrasTable& rows, const DefaultAddOns& defaults) {
    for (int row = 1; row <= addOnRowCount; ++row) {
        if (isBlank(defaults[row].Desc)) continue;
        rows[row].Desc = defaults[row].Desc;
        rows[row].Amt = defaults[row].Amt;
    }
}

}  // namespace

void startBlankDeal(Deal& deal) {
    deal.Term = 1;
    deal.RunDate = deal.DealDate = deal.LseDealDate = today().text();
    deal.VehUse = deal.LseVehUse = "P";
    deal.LseIFFin = true;
    deal.DealStat = "W";
    for (ExtrasTable* rows : {&deal.Extras, &deal.LseExtras}) {
        for (ExtraItem& row : *rows) row.Tax = "1";
    }
}

void UpdateExtras(Deal& deal, const Settings& settings) {
    takeDefaultRows(deal.Extras, settings.DefAdd);
    if (settings.OptLseStd) takeDefaultRows(deal.LseExtras, settings.DefLseAdd);
}

StartRequest parseCommandLine(std::string_view commandLine) {
    const std::string path = trimRight(before(commandLine, "|"));
    if (path.empty()) return {};
    return {pathFromCommandLine(path), !contains(commandLine, "|")};
}

std::string listEditorArgument(std::string_view stockNumber, std::string_view dealFile, std::string_view dealerName) {
    return (isBlank(stockNumber) ? "NONE" : trimRight(dealFile)) + "/" + std::string(dealerName);
}

}  // namespace office::kesta
