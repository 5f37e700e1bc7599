#include "kesta/foundation/settings.h"

#include "kesta/foundation/deal.h"

namespace office::kesta {

Settings builtInSettings() {
    Settings settings;
    settings.OptRebate = true;
    settings.OptAH14R = true;
    settings.DefTerm = 60;
    settings.DefPmtDays = 30;
    settings.DefLFCd = "GS";
    settings.DefAHCd = "RFS";
    settings.DefLseTerm = 24;
    settings.DefLseLFCd = noLifePlan;
    settings.DefLseAHCd = noAHPlan;
    settings.PrtType = 3;
    settings.PrtType2 = 1;
    return settings;
}

void splitLuxTaxText(Settings& settings) {
    if (!contains(settings.LuxTaxText, "/")) return;
    settings.LuxTaxAmt = Currency::fromText(before(settings.LuxTaxText, "/"));
    settings.LuxTaxRate = toSingle(Val(after(settings.LuxTaxText, "/")));
}

}  // namespace office::kesta
