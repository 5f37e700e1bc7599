#include "kesta/foundation/initialize.h"

#include "kesta/foundation/deal_side.h"
#include "kesta/foundation/settings_file.h"
#include "kesta/tabs/verbiage.h"
#include "platform/files/file_system.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

void copyDefaults(const Settings& settings, const DealSide& side, Deal& deal, SkippedSteps& steps) {
    deal.*side.LFCd = noLifePlan;
    deal.*side.AHCd = noAHPlan;
    deal.*side.AdminFee = settings.DefAdmin;
    deal.*side.SrvCnt = settings.DefSrvCnt;
    deal.*side.LicFees = settings.DefRegTitle;

    RecapFigures& recap = deal.*side.Recap;
    recap.SrvCost = settings.DefSrvCost;
    steps.attempt([&] { recap.Pack = Currency::fromText(settings.DefPack); });
    for (int line = 1; line <= costLineCount; ++line) {
        const CostLineSetting& setting = (settings.*side.RcpLines)[line];
        recap.CostLines[line].Title = setting.Title;
        recap.CostLines[line].Cost = setting.DefCost;
    }
}

std::string defaultText(Currency value, std::string_view picture = "#####0.00") {
    return value > 0_money ? Format(value, picture) : "";
}

void startFromSettingsFile(Deal& deal, Settings& settings, StartingScreen& screen, SkippedSteps& steps) {
    settings = loadSettings(steps);
    copyDefaults(settings, retailSide, deal, steps);
    copyDefaults(settings, leaseSide, deal, steps);
    deal.TaxRate = toSingle(settings.DefTaxRate.toDouble());

    // A default that is not in its box would be wiped by the first recalculation.
    screen.txtDeal[retail_box::SrvCnt] = screen.txtLease[lease_box::SrvCnt] = defaultText(settings.DefSrvCnt);
    screen.txtDeal[retail_box::LicFees] = screen.txtLease[lease_box::LicFees] = defaultText(settings.DefRegTitle);
    screen.txtDeal[retail_box::TaxRate] = defaultText(settings.DefTaxRate, "#0.00");
    if (settings.OptPropIns) screen.txtPIDesc = settings.PropInsDesc;
}

void readVerbiageTitles(std::vector<std::string>& titles) {
    if (!ExistFile(verbiageFile)) return;
    for (const VerbiageSet& set : readVerbiage()) titles.push_back(set.title);
}

}  // namespace

StartingScreen Initialize(Deal& deal, Settings& settings, Messages& messages) {
    StartingScreen screen{.settingsFound = ExistFile(settingsFile)};
    SkippedSteps steps;
    if (screen.settingsFound) {
        startFromSettingsFile(deal, settings, screen, steps);
    } else {
        settings = builtInSettings();
        deal.LseLFCd = noLifePlan;
        deal.LseAHCd = noAHPlan;
    }
    steps.attempt([&] { readVerbiageTitles(screen.lblSVTitle); });
    if (steps.lastFailure()) messages.push_back(errorMessage("INITIALIZE", *steps.lastFailure()));
    return screen;
}

}  // namespace office::kesta
