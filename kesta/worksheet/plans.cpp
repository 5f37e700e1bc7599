#include "kesta/worksheet/plans.h"

#include <algorithm>
#include <span>

#include "platform/files/item_reader.h"

namespace office::kesta {
namespace {

struct Plan {
    std::string_view code;
    std::string_view caption;
    bool Settings::*offeredBy = nullptr;
};

constexpr Plan lifePlans[] = {
    {"GS", "GROSS SINGLE LIFE"}, {"GJ", "GROSS JOINT LIFE"},         {"NS", "NET SINGLE LIFE"},
    {"NJ", "NET JOINT LIFE"},    {noLifePlan, "NO LIFE PROTECTION"},
};

/// The critical-period plans are never offered: they come only from the settings or with a recalled deal.
constexpr Plan ahPlans[] = {
    {"RFS", "SINGLE A&H 14 RETRO", &Settings::OptAH14R},
    {"RFJ", "JOINT A&H 14 RETRO", &Settings::OptAH14R},
    {"EFS", "SINGLE A&H 30 ELIM", &Settings::OptAH30E},
    {"EFJ", "JOINT A&H 30 ELIM", &Settings::OptAH30E},
    {"7FS", "SINGLE A&H 7 RETRO", &Settings::OptAH7R},
    {"7FJ", "JOINT A&H 7 RETRO", &Settings::OptAH7R},
    {"R1S", "SINGLE 14R/1 YR CP"},
    {"R1J", "JOINT 14R/1 YR CP"},
    {"R2S", "SINGLE 14R/2 YR CP"},
    {"R2J", "JOINT 14R/2 YR CP"},
    {"R3S", "SINGLE 14R/3 YR CP"},
    {"R3J", "JOINT 14R/3 YR CP"},
    {"E1S", "SINGLE 30E/1 YR CP"},
    {"E1J", "JOINT 30E/1 YR CP"},
    {"E2S", "SINGLE 30E/2 YR CP"},
    {"E2J", "JOINT 30E/2 YR CP"},
    {"E3S", "SINGLE 30E/3 YR CP"},
    {"E3J", "JOINT 30E/3 YR CP"},
    {noAHPlan, "NO A&H PROTECTION"},
};

const Plan* findPlan(std::span<const Plan> plans, std::string_view Plan::*key, std::string_view wanted) {
    const auto plan = std::ranges::find(plans, wanted, key);
    return plan == plans.end() ? nullptr : &*plan;
}

std::string codeOf(std::span<const Plan> plans, std::string_view caption, std::string_view noPlan) {
    const Plan* plan = findPlan(plans, &Plan::caption, caption);
    return std::string(plan != nullptr ? plan->code : noPlan);
}

bool isOffered(const Plan& plan, const Settings& settings) {
    if (plan.offeredBy == nullptr) return plan.code == noAHPlan;
    return settings.*plan.offeredBy && (settings.OptAHJoint || !plan.code.ends_with('J'));
}

}  // namespace

std::optional<std::string> planCaption(std::string_view code) {
    const Plan* plan = findPlan(lifePlans, &Plan::code, code);
    if (plan == nullptr) plan = findPlan(ahPlans, &Plan::code, code);
    if (plan == nullptr) return std::nullopt;
    return std::string(plan->caption);
}

std::string lifePlanCode(std::string_view caption) {
    return codeOf(lifePlans, caption, noLifePlan);
}

std::string ahPlanCode(std::string_view caption) {
    return codeOf(ahPlans, caption, noAHPlan);
}

bool hasCriticalPeriod(std::string_view code) {
    return code.size() > 1 && isDigit(code[1]);
}

std::vector<std::string> offeredLifePlans(bool withNetPlans) {
    std::vector<std::string> captions;
    for (const Plan& plan : lifePlans) {
        if (withNetPlans || !plan.caption.starts_with("NET")) captions.emplace_back(plan.caption);
    }
    return captions;
}

std::vector<std::string> offeredAHPlans(const Settings& settings) {
    std::vector<std::string> captions;
    for (const Plan& plan : ahPlans) {
        if (isOffered(plan, settings)) captions.emplace_back(plan.caption);
    }
    return captions;
}

std::vector<std::string> readInsurerEntries(SkippedSteps& skipped) {
    std::vector<std::string> entries;
    skipped.attempt([&] {
        ItemReader file = ItemReader::open(insurerFile);
        while (!file.onlyBlankLinesLeft()) entries.push_back(file.text());
    });
    return entries;
}

Insurer splitInsurerEntry(std::string_view entry) {
    const std::string address = after(entry, "/");
    return {before(entry, "/"), before(address, ":"), after(address, ":")};
}

void chooseInsurer(const Insurer& insurer, Deal& deal, const DealSide& side, const Settings& settings) {
    const bool lease = &side == &leaseSide;
    std::string& life = deal.*side.LFCd;
    std::string& ah = deal.*side.AHCd;

    deal.*side.LAHCo = insurer;
    if (insurer.Name == noInsurer) {
        life = noLifePlan;
        ah = noAHPlan;
        if (!lease) deal.LevelLife = false;
    } else if (life == noLifePlan && ah == noAHPlan) {
        life = lease ? settings.DefLseLFCd : settings.DefLFCd;
        ah = lease ? settings.DefLseAHCd : settings.DefAHCd;
    }
}

}  // namespace office::kesta
