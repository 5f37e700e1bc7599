#include "kesta/recap/finance_reserve.h"

#include "kesta/calc/rounding.h"

namespace office::kesta {
namespace {

/// Up to this, the reserve percentage is a flat fee on the amount financed; above it, a share of the spread.
constexpr double highestFlatPercent = 10;

// The shares of the lenders that have a reserve rule of their own.
constexpr double spbShare = 0.5;
constexpr double gmcShare = 0.76;
constexpr double fibShare = 0.7;
constexpr double fibLongTermShare = 0.6;
constexpr int fibLongestShortTerm = 60;

bool hasSpread(double rate, double buyRate) {
    return buyRate != 0 && rate != 0 && rate != buyRate;
}

/// The engine adds the tax, fees, products and typed premiums to the net sale again, so both rates price one loan.
Currency financeChargeAtBuyRate(Deal trial, const Settings& settings, const DealChecks& checks, Messages& messages) {
    trial.FinMode = true;
    trial.LFCd = noLifePlan;
    trial.AHCd = noAHPlan;
    trial.NetSale = trial.AmtFin - trial.SrvCnt - trial.LicFees - trial.SalesTax - trial.AdminFee - trial.LuxTax -
                    trial.GAPAmt - trial.OthInsPrem - trial.LifePrem - trial.AHPrem;
    trial.Apr = trial.BuyRate;
    GetCalc(trial, settings, checks, CalcMode::BuyRate, messages);
    return trial.FinChg;
}

Currency leasePaymentsAtBuyRate(Deal trial, const Settings& settings, const DealChecks& checks, Messages& messages) {
    trial.FinMode = false;
    trial.LseMode = true;
    trial.LseLFCd = noLifePlan;
    trial.LseAHCd = noAHPlan;
    trial.LseRate = trial.LseBuyRate;
    GetCalc(trial, settings, checks, CalcMode::BuyRate, messages);
    return trial.LseCalcG;
}

Currency retailSpread(const Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages) {
    const double apr = deal.Apr;
    if (!hasSpread(apr, deal.BuyRate)) return 0_money;

    const std::string reserveRule = mid(deal.FinCalcCd, 7, 3);
    const double markUp = apr - deal.BuyRate;
    if (reserveRule == "SPB") return Currency::fromDouble(deal.FinChg.toDouble() / apr * markUp * spbShare);
    if (reserveRule == "GMC") return Currency::fromDouble(deal.FinChg.toDouble() * (markUp / apr) * gmcShare);

    const Currency spread = deal.FinChg - financeChargeAtBuyRate(deal, settings, checks, messages);
    if (reserveRule != "FIB") return spread;
    return Currency::fromDouble(spread.toDouble() * (deal.Term <= fibLongestShortTerm ? fibShare : fibLongTermShare));
}

Currency dealersShare(Currency spread, Currency financed, double percent) {
    if (percent <= 0) return spread;
    return percentOf(percent <= highestFlatPercent ? financed : spread, percent);
}

}  // namespace

Currency retailFinanceReserve(const Deal& deal, const Settings& settings, const DealChecks& checks,
                              Messages& messages) {
    return dealersShare(retailSpread(deal, settings, checks, messages), deal.AmtFin, deal.Recap.FinResPct);
}

Currency leaseFinanceReserve(const Deal& deal, const Settings& settings, const DealChecks& checks, Messages& messages) {
    const Currency spread = hasSpread(deal.LseRate, deal.LseBuyRate)
                                ? deal.LseCalcG - leasePaymentsAtBuyRate(deal, settings, checks, messages)
                                : 0_money;
    return dealersShare(spread, deal.LseCalcJ, deal.LseRecap.FinResPct);
}

}  // namespace office::kesta
