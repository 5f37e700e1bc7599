#include "kesta/worksheet/companies.h"

#include <algorithm>

namespace office::kesta {
namespace {

using dornel::Company;

// Positions in a company's type code.
constexpr std::size_t defaultMarkPosition = 4;
constexpr std::size_t processingFeePosition = 6;

bool isDefault(const Company& company) {
    return mid(company[Company::Type], defaultMarkPosition, 1) == "D";
}

std::string unlessPlaceholder(std::string_view text, std::string_view placeholder) {
    return trimRight(text) == placeholder ? "" : std::string(text);
}

}  // namespace

void raiseOfferedListFailure(const dornel::Reading<dornel::Companies>& companies, ToldDamage& told) {
    if (!companies.failure || !companies.restLeftOut) return companies.raiseFailure();
    if (!told.isNew(*companies.failure)) return;
    const char* offered = companies.list.empty()
                              ? "No company is offered: all of them were left out."
                              : "Only the companies before that line are offered; the rest were left out.";
    throw RuntimeError(companies.failure->number(), companies.failure->description() + "\r\r" + offered);
}

FinCoRec addressesOf(const Company& company) {
    FinCoRec addresses;
    std::size_t value = Company::Name;
    for (const auto field : finCoValues) addresses.*field = company[value++];
    return addresses;
}

void takeLessor(const Company& lessor, Deal& deal) {
    const double rate = Val(lessor[Company::Rate]);
    const Long maxMiles = toLong(Val(lessor[Company::MaxMiles]));
    const Currency mileCharge = Currency::fromText(lessor[Company::ChargePerMile]);
    const Currency initialFee = Currency::fromText(lessor[Company::InitialFee]);

    deal.LseCo = addressesOf(lessor);
    deal.LseCalcCd = lessor[Company::Type];
    deal.LseRate = rate;
    deal.LseMaxMiles = maxMiles;
    deal.LseMileChg = mileCharge;
    deal.LseInitFee = initialFee;
    deal.LseContract = lessor[Company::ContractForm];
    deal.LseProvide = lessor[Company::ProvideForm];
    deal.LseWrksht = lessor[Company::WorksheetForm];
    deal.LseOrvCd = lessor[Company::FinanceCode];
}

bool hasNoLessor(const Deal& deal) {
    return deal.LseRate == 0 && isBlank(deal.LseCo.Name);
}

void FindDefaultFinCo(Deal& deal, ToldDamage& told, Messages& messages) {
    const auto failure = failureOf([&] {
        const auto lessors = dornel::readCompanies(dornel::lessorFile);
        const auto marked = std::ranges::find_if(lessors.list, isDefault);
        if (marked != lessors.list.end()) return takeLessor(*marked, deal);
        if (!lessors.list.empty()) takeLessor(lessors.list.back(), deal);
        raiseOfferedListFailure(lessors, told);
    });
    if (failure) messages.push_back(errorMessage("FIND DEFAULT FINCO", *failure));
}

bool keepsCustomerMiles(const Deal& deal) {
    return deal.LseCalcCd.starts_with("FRC");
}

bool chargesProcessingFee(const Deal& deal) {
    return mid(deal.FinCalcCd, processingFeePosition, 1) == "P";
}

void chooseServiceCompany(std::string_view name, Deal& deal, const DealSide& side) {
    deal.*side.SrvCo = unlessPlaceholder(name, noServiceCompany);
}

void chooseServiceTerms(std::string_view terms, Deal& deal, const DealSide& side) {
    const std::string chosen = unlessPlaceholder(terms, noServiceTerms);
    deal.*side.SrvTerms = chosen;
    deal.SrvMonths = before(chosen, "/");
    deal.SrvMiles = after(chosen, "/");
}

}  // namespace office::kesta
