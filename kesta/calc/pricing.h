#pragma once

// The payment routines that GetCalc chooses from. They raise when a figure cannot be computed, and GetCalc reports it.

#include "kesta/calc/get_calc.h"

namespace office::kesta {

/// What a payment routine works on. A step that is given it as const reads the deal and cannot write it.
class Pricing {
public:
    Pricing(Deal& deal, const Settings& settings, const DealChecks& checks, CalcMode mode, Messages& messages)
        : settings(settings), checks(checks), mode(mode), messages(messages), deal_(deal) {}

    Deal& deal() { return deal_; }
    const Deal& deal() const { return deal_; }

    const Settings& settings;
    const DealChecks& checks;
    CalcMode mode;
    Messages& messages;
    ChangedEntries changed;

private:
    Deal& deal_;
};

inline constexpr int monthsPerYear = 12;
/// Lenders count every month as thirty days.
inline constexpr int daysPerMonth = 30;
/// A mileage above this is a year's, any other a month's.
inline constexpr Long mostMonthlyMiles = 9999;

/// Monthly payments without credit premiums.
void GrossCalc(Pricing& pricing);
/// Monthly payments that finance the typed credit premiums.
void SpclCalc(Pricing& pricing);
/// More than twelve payments a year.
void MultiPmtCalc(Pricing& pricing);
/// Fewer than twelve payments a year.
void SeasonalCalc(Pricing& pricing);
/// Monthly payments, the last of which is the balloon.
void BalloonMPCalc(Pricing& pricing);

/// A lease by money factor.
void StdLseCalc(Pricing& pricing);
/// Leases as annuities paid in advance, by the rules of "GMC" and "FRC" lessors.
void GmacLseCalc(Pricing& pricing);
void FrcLseCalc(Pricing& pricing);

}  // namespace office::kesta
