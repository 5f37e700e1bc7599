#include "kesta/tabs/company_choice.h"

#include <algorithm>

#include "kesta/worksheet/companies.h"

namespace office::kesta {
namespace {

using dornel::Company;

const Company* findCompany(const dornel::Companies& companies, const std::string& name) {
    const auto wholeName = [](const Company& company) { return trimRight(company[Company::MenuName]); };
    const auto withoutCode = [](const Company& company) {
        return trimRight(dornel::menuNameWithoutCode(company[Company::MenuName]));
    };
    auto match = std::ranges::find(companies, name, wholeName);
    if (match == companies.end()) match = std::ranges::find(companies, name, withoutCode);
    return match == companies.end() ? nullptr : &*match;
}

/// A retail deal has no place for the insurance holder's ZIP extension.
void storeRetailAddresses(const FinCoRec& addresses, Deal& deal) {
    deal.FinCo = addresses;
    deal.FinCo.SecZipExt.clear();
}

void takeFinanceCompany(const Company& company, Deal& deal) {
    storeRetailAddresses(addressesOf(company), deal);
    deal.FinCalcCd = company[Company::Type];
    deal.FinContract = company[Company::ContractForm];
    deal.FinProvide = company[Company::ProvideForm];
    deal.FinOrvCd = company[Company::FinanceCode];
}

/// The dealer's share of the finance reserve; all of it unless the type code names a share.
Single reservePercent(std::string_view typeCode) {
    constexpr std::size_t percentPosition = 8;
    const double percent = Val(mid(typeCode, percentPosition, 2));
    return percent > 0 ? toSingle(percent) : 100;
}

}  // namespace

bool takeListedCompany(std::string_view menuName, Deal& deal) {
    const auto companies = dornel::readCompanies(deal.LseMode ? dornel::lessorFile : dornel::financeCompanyFile);
    const Company* company = findCompany(companies.list, trimRight(menuName));
    if (company == nullptr) {
        companies.raiseFailure();
    } else if (deal.LseMode) {
        takeLessor(*company, deal);
        deal.LseCustMiles = deal.LseMaxMiles;
    } else {
        takeFinanceCompany(*company, deal);
    }
    return company != nullptr;
}

void acceptCompany(const FinCoRec& addresses, Deal& deal) {
    if (deal.LseMode) {
        deal.LseCo = addresses;
    } else {
        storeRetailAddresses(addresses, deal);
    }
    const DealSide& side = activeSide(deal);
    (deal.*side.Recap).FinResPct = reservePercent(deal.*side.CalcCd);
}

}  // namespace office::kesta
