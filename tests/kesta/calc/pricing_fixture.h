#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kesta/calc/get_calc.h"

namespace office::kesta {

/// A deal without insurance plans in an office that writes every kind of lease. No check box is set.
class PricingFixture : public testing::Test {
protected:
    PricingFixture() {
        deal.RunDate = "03/15/2024";
        deal.LFCd = deal.LseLFCd = noLifePlan;
        deal.AHCd = deal.LseAHCd = noAHPlan;
        settings.OptLseStd = settings.OptLseFord = settings.OptLseGmac = true;
    }

    ChangedEntries price(CalcMode mode = CalcMode::Full) {
        messages.clear();
        return GetCalc(deal, settings, checks, mode, messages);
    }

    Deal deal;
    Settings settings = builtInSettings();
    DealChecks checks;
    Messages messages;
};

}  // namespace office::kesta
