#include "dornel/editing.h"

#include "platform/files/file_system.h"
#include "platform/files/item_writer.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office::dornel {
namespace {

constexpr std::size_t financeCodeLength = 3;

void createEmptyIfMissing(std::string_view path) {
    if (!ExistFile(path)) replaceFile(path, PrintWriter().number(0).content());
}

template <typename List>
List wholeList(Reading<List> reading, std::string_view path) {
    reading.raiseFailure();
    if (reading.moreFollows) {
        throw RuntimeError(static_cast<int>(ErrorCode::TypeMismatch),
                           fileNameOf(path) + " holds more entries than its count says.");
    }
    return std::move(reading.list);
}

void takeCodeFromMenuName(Company& company) {
    std::string& menuName = company[Company::MenuName];
    const std::string code = left(trimRight(after(menuName, "-")), financeCodeLength);
    menuName = before(menuName, "-");
    if (!code.empty()) company[Company::FinanceCode] = code;
}

}  // namespace

Companies openCompanies(CompanyKind kind) {
    const std::string_view path = companyFile(kind);
    createEmptyIfMissing(path);
    Companies companies = wholeList(readCompanies(path), path);
    for (Company& company : companies) takeCodeFromMenuName(company);
    return companies;
}

ServiceContracts openServiceContracts() {
    if (!ExistFile(serviceContractFile)) {
        writeServiceContracts({.names = {"SRV CONTRACT NAME"}, .terms = {"12 MO./12000 Mi."}});
    }
    return wholeList(readServiceContracts(), serviceContractFile);
}

Names openSalespeople() {
    createEmptyIfMissing(salespersonFile);
    return wholeList(readSalespeople(), salespersonFile);
}

}  // namespace office::dornel
