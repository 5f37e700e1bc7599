#include "kesta/calc/get_calc.h"

#include "kesta/calc/lessor_code.h"
#include "kesta/calc/pricing.h"

namespace office::kesta {
namespace {

struct Routine {
    void (*price)(Pricing&);
    /// A routine with an error title of its own clears its payment when it fails.
    const char* errorTitle = nullptr;
    Currency Deal::*payment = nullptr;
};

constexpr Routine grossRoutine = {GrossCalc, "GROSS CALC", &Deal::MoPmt};
constexpr Routine specialRoutine = {SpclCalc, "SPCL CALC", &Deal::MoPmt};
constexpr Routine multiPaymentRoutine = {MultiPmtCalc, "MULTI PMT CALC", &Deal::MoPmt};
constexpr Routine seasonalRoutine = {SeasonalCalc, "SEASONAL CALC", &Deal::MoPmt};
constexpr Routine balloonRoutine = {BalloonMPCalc, "BALLOON MP CALC", &Deal::MoPmt};
constexpr Routine standardLeaseRoutine = {StdLseCalc, "STD LSE CALC", &Deal::LsePmt};
constexpr Routine gmcLeaseRoutine = {GmacLseCalc, "GMAC LSE CALC", &Deal::LsePmt};
constexpr Routine frcLeaseRoutine = {FrcLseCalc};

/// Net life, and computed A&H cover on its own, exist only on plain monthly contracts.
bool insuranceNeedsMonthlyPayments(const Deal& deal, const DealChecks& checks) {
    const bool onlyAH = deal.LFCd == noLifePlan && deal.AHCd != noAHPlan;
    return hasNetLife(deal) || (onlyAH && !checks.chkInputPrem && deal.Balloon == 0_money);
}

const Routine* retailRoutine(const Deal& deal, const DealChecks& checks) {
    if (!insuranceNeedsMonthlyPayments(deal, checks)) {
        if (deal.Balloon > 0_money) return &balloonRoutine;
        if (deal.PmtSched > monthsPerYear) return &multiPaymentRoutine;
        if (deal.PmtSched < monthsPerYear && deal.PmtSched != 0) return &seasonalRoutine;
    }
    return checks.chkInputPrem ? &specialRoutine : &grossRoutine;
}

const Routine* leaseRoutine(const Deal& deal, const Settings& settings) {
    const LessorCode lessor(deal.LseCalcCd);
    if (lessor.hasRules("FRC") && settings.OptLseFord) return &frcLeaseRoutine;
    if (lessor.hasRules("GMC") && settings.OptLseGmac) return &gmcLeaseRoutine;
    return settings.OptLseStd ? &standardLeaseRoutine : nullptr;
}

const Routine* routineFor(const Deal& deal, const Settings& settings, const DealChecks& checks) {
    if (deal.FinMode) return retailRoutine(deal, checks);
    return deal.LseMode ? leaseRoutine(deal, settings) : nullptr;
}

void run(const Routine& routine, Pricing& pricing) {
    const auto failure = failureOf([&] { routine.price(pricing); });
    if (!failure) return;
    if (routine.errorTitle) {
        pricing.messages.push_back({failure->description(), routine.errorTitle, Icon::Critical});
        pricing.deal().*routine.payment = 0_money;
    } else {
        pricing.messages.push_back(errorMessage("GET CALC", *failure));
    }
}

}  // namespace

ChangedEntries GetCalc(Deal& deal, const Settings& settings, const DealChecks& checks, CalcMode mode,
                       Messages& messages) {
    Pricing pricing(deal, settings, checks, mode, messages);
    if (const Routine* routine = routineFor(deal, settings, checks)) run(*routine, pricing);
    return pricing.changed;
}

bool hasNetLife(const Deal& deal) {
    return deal.LFCd == "NS" || deal.LFCd == "NJ";
}

bool lessorQuotesPercent(const Deal& deal) {
    const LessorCode lessor(deal.LseCalcCd);
    return lessor.hasRules("FRC") || lessor.hasRules("GMC");
}

}  // namespace office::kesta
