#pragma once

// Credit insurance: the plans by code and by caption, and the insurers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/deal_side.h"
#include "platform/runtime/error.h"

namespace office::kesta {

/// Of a life or an A&H plan; none for an unknown code.
std::optional<std::string> planCaption(std::string_view code);
/// An unknown caption is no plan.
std::string lifePlanCode(std::string_view caption);
std::string ahPlanCode(std::string_view caption);

/// Whether an A&H plan pays for a limited number of years; leases have no such plans.
bool hasCriticalPeriod(std::string_view code);

/// The captions to pick from. The net plans exist only with typed premiums.
std::vector<std::string> offeredLifePlans(bool withNetPlans);
std::vector<std::string> offeredAHPlans(const Settings& settings);

inline constexpr char noInsurer[] = "NO LA&H COMPANY NAME";
inline constexpr char insurerFile[] = ".\\LAHCO.TXT";

/// The entries of the insurer file, each "Name/Adr1:Adr2" or less. What was read before a failure is kept.
std::vector<std::string> readInsurerEntries(SkippedSteps& skipped);
Insurer splitInsurerEntry(std::string_view entry);

/// No insurer means no plans; a deal without plans takes the dealership's usual ones from its new insurer.
void chooseInsurer(const Insurer& insurer, Deal& deal, const DealSide& side, const Settings& settings);

}  // namespace office::kesta
