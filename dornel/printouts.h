#pragma once

// The text of the editor's three printouts. Each is headed by the window's caption.

#include <string>
#include <string_view>

#include "dornel/editing.h"

namespace office::dornel {

inline constexpr std::string_view contractNameCaption = "Service Contract Name";
inline constexpr std::string_view contractTermsCaption = "Service Contract Terms";
inline constexpr std::string_view salespersonCaption = "Salesperson";

std::string companySheet(std::string_view heading, std::string_view dealer, const Company& company, CompanyKind kind);
std::string serviceContractSheet(std::string_view heading, const ServiceContracts& contracts);
std::string salespersonSheet(std::string_view heading, const Names& salespeople);

}  // namespace office::dornel
