#include "kesta/calc/recalculation.h"

#include <algorithm>

#include "kesta/calc/lease_steps.h"
#include "kesta/calc/pricing.h"
#include "kesta/calc/screen_reading.h"
#include "platform/runtime/date.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr int semiMonthly = 24;
constexpr int biWeekly = 26;
constexpr int weekly = 52;

/// A deal can lose its life plan, its A&H plan and its balloon, and each loss can bring about the next.
constexpr int mostRepricings = 3;

std::string shown(Currency amount) {
    return Format(amount, moneyPicture);
}

std::string firstPaymentDate(const std::string& dealDate, int days) {
    return days < 1 ? dealDate : Date::fromText(dealDate).plusDays(days).text();
}

Date periodsLater(Date date, int periods, int paymentsPerYear) {
    switch (paymentsPerYear) {
        case weekly: return date.plusDays(7 * periods);
        case biWeekly: return date.plusDays(14 * periods);
        case semiMonthly: return date.plusMonths(periods / 2).plusDays(periods % 2 * daysPerMonth / 2);
        case 0: return date.plusMonths(periods);
        default: return date.plusMonths(periods * monthsPerYear / paymentsPerYear);
    }
}

std::string lastPaymentDate(const std::string& firstDate, int payments, int paymentsPerYear) {
    return payments < 2 ? firstDate : periodsLater(Date::fromText(firstDate), payments - 1, paymentsPerYear).text();
}

/// A plan without a premium is no cover. Answers whether the plan was undone.
bool undoUnpaidPlan(std::string& code, Currency premium, std::string_view noPlan) {
    if (premium != 0_money || code == noPlan) return false;
    code = noPlan;
    return true;
}

std::string levelLifeCaption(const std::string& lifePlan, Currency levelPremium) {
    if (levelPremium != 0_money && lifePlan == "GS") return "SINGLE LEVEL LIFE";
    if (levelPremium != 0_money && lifePlan == "GJ") return "JOINT LEVEL LIFE";
    return "NO LEVEL PROTECTION";
}

class RetailRecalculation {
public:
    RetailRecalculation(Deal& deal, const Settings& settings, const DealChecks& checks, RetailTexts& txtDeal)
        : deal_(deal), settings_(settings), checks_(checks), txtDeal_(txtDeal) {}

    RetailResults run(Messages& messages) {
        bool settled = priceAsEntered(messages);
        for (int count = 0; !settled && count < mostRepricings; ++count) settled = priceAgain(messages);
        keepTermsTruthful();
        steps_.attempt([&] { deal_.FirstPmtDt = firstPaymentDate(deal_.DealDate, deal_.PmtDays); });
        steps_.attempt([&] { deal_.LastPmtDt = lastPaymentDate(deal_.FirstPmtDt, deal_.Term, deal_.PmtSched); });
        showFigures();
        if (steps_.lastFailure()) messages.push_back(errorMessage("CALC FIELD", *steps_.lastFailure()));
        return results_;
    }

private:
    /// Answers false when the figures are those of a plan or a balloon that the deal has lost meanwhile.
    bool priceAsEntered(Messages& messages) {
        steps_.attempt([&] { GetFinScreen(deal_, settings_, txtDeal_, messages); });
        steps_.attempt([&] { totalRetailExtras(deal_); });
        const ChangedEntries changed = GetCalc(deal_, settings_, checks_, CalcMode::Full, messages);
        rewriteBoxes(changed);
        showPremiums();

        const bool lostLife = undoUnpaidPlan(deal_.LFCd, deal_.LifePrem, noLifePlan);
        const bool lostAH = undoUnpaidPlan(deal_.AHCd, deal_.AHPrem, noAHPlan);
        const bool lostBalloon = changed.Balloon && deal_.Balloon == 0_money;
        if (deal_.LFCd == noLifePlan && deal_.AHCd == noAHPlan) deal_.LevelLife = false;
        return !lostLife && !lostAH && !lostBalloon;
    }

    /// The user need not hear the same complaint twice.
    bool priceAgain(Messages& messages) {
        Messages further;
        const bool settled = priceAsEntered(further);
        for (const Message& message : further) {
            if (std::ranges::find(messages, message) == messages.end()) messages.push_back(message);
        }
        return settled;
    }

    /// Balloon and net-life deals are priced monthly whatever was picked, and net life is priced without a balloon.
    /// The screen and the contract must say so.
    void keepTermsTruthful() {
        std::string& balloonBox = txtDeal_[retail_box::Balloon];
        if (hasNetLife(deal_) && Val(balloonBox) > 0) balloonBox = shown(deal_.Balloon);
        if (deal_.Balloon <= 0_money && !hasNetLife(deal_)) return;
        deal_.PmtSched = monthsPerYear;
        results_.madeMonthly = true;
    }

    void rewriteBoxes(const ChangedEntries& changed) {
        txtDeal_[retail_box::CashPrice] = shown(deal_.CashPrice);
        if (checks_.chkTax) txtDeal_[retail_box::SalesTax] = shown(deal_.SalesTax);
        if (checks_.chkLuxTax) txtDeal_[retail_box::LuxTax] = shown(deal_.LuxTax);
        if (changed.Balloon) txtDeal_[retail_box::Balloon] = shown(deal_.Balloon);
        if (changed.PmtDays) txtDeal_[retail_box::PmtDays] = plainText(deal_.PmtDays);
    }

    void showPremiums() {
        if (deal_.Balloon >= 0_money) results_.levelLifeShown = deal_.Balloon > 0_money;
        if (!checks_.chkInputPrem) {
            results_.txtLFAmt = shown(deal_.LifePrem);
            results_.txtAHAmt = shown(deal_.AHPrem);
        }
        if (deal_.Balloon > 0_money) {
            results_.txtLFAmt = shown(deal_.BlnCalcA);
            results_.lblLvlLF = shown(deal_.BlnCalcB);
            results_.txtLvlLF = levelLifeCaption(deal_.LFCd, deal_.BlnCalcB);
        }
    }

    void showFigures() {
        results_.lblFPDate = deal_.FirstPmtDt;
        results_.lblExtrasAmt = shown(deal_.ExtrasTot);
        results_.lblMPAmt = shown(deal_.MoPmt);
        results_.lblUBAmt = shown(deal_.NetSale);
        results_.lblAmtFin = shown(deal_.AmtFin);
        results_.lblFinChrg = shown(deal_.FinChg);
        results_.lblTtlPmts = shown(deal_.TotPmts);
        results_.lblDefPr = shown(deal_.DeferredPr);
        results_.lblLoanAmt = shown(deal_.BaseAmtFin);
        steps_.attempt([&] { results_.lblDiffAmt = shown(deal_.CashPrice + deal_.ExtrasAmt - deal_.TradeAllow); });
        steps_.attempt([&] { results_.lblTtlPrem = shown(deal_.LifePrem + deal_.AHPrem); });
    }

    Deal& deal_;
    const Settings& settings_;
    const DealChecks& checks_;
    RetailTexts& txtDeal_;
    RetailResults results_;
    SkippedSteps steps_;
};

Currency cashOnDelivery(const Deal& deal) {
    return deal.LsePmt + deal.LseSalesTax + deal.SecDep + deal.LseCashDown + deal.LseRebate + deal.LseDownTax +
           upfrontLeaseFees(deal);
}

void rewriteLeaseBoxes(const Deal& deal, const DealChecks& checks, const ChangedEntries& changed,
                       LeaseTexts& txtLease) {
    if (checks.chkSecDep) txtLease[lease_box::SecDep] = shown(deal.SecDep);
    if (checks.chkLseLuxTax) txtLease[lease_box::LuxTax] = shown(deal.LseLuxTax);
    if (checks.chkLseTax) txtLease[lease_box::SalesTax] = shown(deal.LseSalesTax);
    if (changed.LseRate) txtLease[lease_box::Rate] = Format(deal.LseRate, "#.#####");
    if (changed.LseCustMiles) txtLease[lease_box::CustMiles] = Format(deal.LseCustMiles, "#####0");
}

void showLeaseFigures(const Deal& deal, LeaseResults& results) {
    results.lblMaxLEV = shown(deal.LseMaxLev);
    results.txtLseExMlChrg = shown(deal.LseExcessChg);
    results.lblLseDemo = shown(deal.LseDemoMlChg);
    results.lblResidual = shown(deal.LseResidual);
    results.lblLsePmt = shown(deal.LsePmt);
    results.lblLseCODel = shown(deal.LseCalcN);
    results.lblLseNetCap = shown(deal.LseCalcJ);
    results.lblLseTtlPmts = shown(deal.LseCalcG);
    results.lblLseLFPrem = shown(deal.LseCalcD);
    results.lblLseLvlPrem = shown(deal.LseCalcF);
    results.lblLseAHPrem = shown(deal.LseCalcC);
    results.lblLseLAH = shown(deal.LseCalcH);
    results.lblLseLvl = levelLifeCaption(deal.LseLFCd, deal.LseCalcF);
    results.lblLseDiff = shown(deal.CapCost + deal.LseTaxExtras + deal.LseExtrasAmt - deal.LseTradeAllow);
}

}  // namespace

RetailResults recalculateRetail(Deal& deal, const Settings& settings, const DealChecks& checks, RetailTexts& txtDeal,
                                Messages& messages) {
    return RetailRecalculation(deal, settings, checks, txtDeal).run(messages);
}

LeaseResults recalculateLease(Deal& deal, const Settings& settings, const DealChecks& checks, LeaseTexts& txtLease,
                              Messages& messages) {
    LeaseResults results;
    SkippedSteps steps;
    steps.attempt([&] { GetLseScreen(deal, txtLease, messages); });
    results.lblLseExtras = shown(LseExtrasCalc(deal, messages));
    const ChangedEntries changed = GetCalc(deal, settings, checks, CalcMode::Full, messages);
    rewriteLeaseBoxes(deal, checks, changed, txtLease);

    steps.attempt([&] { deal.LseFirstPmtDt = firstPaymentDate(deal.LseDealDate, daysPerMonth); });
    steps.attempt([&] { deal.LseLastPmtDt = lastPaymentDate(deal.LseFirstPmtDt, deal.LseTerm, monthsPerYear); });
    steps.attempt([&] { deal.LseCalcN = cashOnDelivery(deal); });
    undoUnpaidPlan(deal.LseLFCd, deal.LseCalcD + deal.LseCalcF, noLifePlan);
    undoUnpaidPlan(deal.LseAHCd, deal.LseCalcC, noAHPlan);
    steps.attempt([&] { showLeaseFigures(deal, results); });

    if (steps.lastFailure()) messages.push_back(errorMessage("LSE CALC FIELD", *steps.lastFailure()));
    return results;
}

}  // namespace office::kesta
