#pragma once

// The list files as the editor opens them. A missing file is created first. A damaged one raises, because whatever
// the editor has loaded is later saved over the file.

#include "dornel/list_files.h"

namespace office::dornel {

enum class CompanyKind { Finance, Lessor };

constexpr std::string_view companyFile(CompanyKind kind) {
    return kind == CompanyKind::Lessor ? lessorFile : financeCompanyFile;
}

/// A menu name such as "ACME BANK-ACB" is cut at its "-", and the code becomes the company's finance code.
Companies openCompanies(CompanyKind kind);
ServiceContracts openServiceContracts();
Names openSalespeople();

}  // namespace office::dornel
