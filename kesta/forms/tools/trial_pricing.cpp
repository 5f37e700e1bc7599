#include "kesta/forms/tools/trial_pricing.h"

#include <algorithm>

namespace office::kesta {

TrialPricing trialPricing(const Settings& settings, DealChecks checks, CalcMode mode, Messages& messages) {
    return [&settings, checks, mode, &messages](Deal& deal) {
        Messages complaints;
        GetCalc(deal, settings, checks, mode, complaints);
        for (const Message& complaint : complaints) {
            if (std::ranges::count(messages, complaint) == 0) messages.push_back(complaint);
        }
    };
}

}  // namespace office::kesta
