#include "dornel/editing.h"

#include "platform/files/file_system.h"
#include "platform/files/item_writer.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office::dornel {
namespace {

constexpr std::size_t financeCodeLength = 3;

/// Another editor may have made the file meanwhile; then its content is the one opened.
void createIfMissing(std::string_view path, const std::string& content) {
    if (!ExistFile(path)) static_cast<void>(replaceFileIfUnchanged(path, content, std::nullopt));
}

template <typename List>
OpenList<List> openList(std::string_view path) {
    std::string loaded = readFile(path);
    Reading<List> reading = readContent<List>(path, loaded);
    reading.raiseFailure();
    if (reading.moreFollows) {
        throw RuntimeError(static_cast<int>(ErrorCode::TypeMismatch),
                           fileNameOf(path) + " holds more entries than its count says.");
    }
    return {std::move(reading.list), std::move(loaded)};
}

template <typename List>
bool saveList(std::string_view path, const List& list, const std::string& loaded) {
    return replaceFileIfUnchanged(path, contentOf(list), loaded);
}

void takeCodeFromMenuName(Company& company) {
    std::string& menuName = company[Company::MenuName];
    const std::string code = left(trimRight(after(menuName, "-")), financeCodeLength);
    menuName = menuNameWithoutCode(menuName);
    if (!code.empty()) company[Company::FinanceCode] = code;
}

}  // namespace

OpenList<Companies> openCompanies(CompanyKind kind) {
    const std::string_view path = companyFile(kind);
    createIfMissing(path, PrintWriter().number(0).content());
    OpenList<Companies> companies = openList<Companies>(path);
    for (Company& company : companies.list) takeCodeFromMenuName(company);
    return companies;
}

OpenList<ServiceContracts> openServiceContracts() {
    createIfMissing(serviceContractFile,
                    contentOf(ServiceContracts{.names = {"SRV CONTRACT NAME"}, .terms = {"12 MO./12000 Mi."}}));
    return openList<ServiceContracts>(serviceContractFile);
}

OpenList<Names> openSalespeople() {
    createIfMissing(salespersonFile, PrintWriter().number(0).content());
    return openList<Names>(salespersonFile);
}

bool saveCompanies(CompanyKind kind, const Companies& companies, const std::string& loaded) {
    return saveList(companyFile(kind), companies, loaded);
}

bool saveServiceContracts(const ServiceContracts& contracts, const std::string& loaded) {
    return saveList(serviceContractFile, contracts, loaded);
}

bool saveSalespeople(const Names& salespeople, const std::string& loaded) {
    return saveList(salespersonFile, salespeople, loaded);
}

Message changedByAnotherUser(std::string_view list) {
    return {.text = "Another user has changed " + std::string(list) +
                    " since you opened it, so nothing was saved.\r\r"
                    "To keep both, leave with Exit no Save, open the list again and make your changes there.",
            .icon = Icon::Exclamation};
}

std::string_view listName(CompanyKind kind) {
    return kind == CompanyKind::Lessor ? "the list of lessors" : "the list of finance companies";
}

Message menuNameTaken(CompanyKind kind, std::string_view listed) {
    const char* company = kind == CompanyKind::Lessor ? "lessor" : "finance company";
    return {.text = "Another " + std::string(company) + " is listed as " + trimRight(listed) +
                    ", and the deal desk would give its values for both.\r\rGive this one a menu name of its own.",
            .icon = Icon::Exclamation};
}

std::vector<Companies> companiesSharingMenuNames(const Companies& companies) {
    std::vector<Companies> groups;
    std::vector<bool> grouped(companies.size());
    for (std::size_t first = 0; first < companies.size(); ++first) {
        Companies group;
        for (std::size_t other = first + 1; other < companies.size(); ++other) {
            if (grouped[other] ||
                !isSameMenuName(companies[first][Company::MenuName], companies[other][Company::MenuName]))
                continue;
            if (group.empty()) group.push_back(companies[first]);
            group.push_back(companies[other]);
            grouped[other] = true;
        }
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

Message menuNamesShared(CompanyKind kind, const std::vector<Companies>& groups) {
    const auto describe = [](const Company& company) {
        std::string described = isBlank(company[Company::Name]) ? "no actual name" : trimRight(company[Company::Name]);
        if (!isBlank(company[Company::FinanceCode])) described += ", code " + trimRight(company[Company::FinanceCode]);
        return described;
    };
    std::string shared;
    for (const Companies& group : groups) {
        shared += "\r" + trimRight(menuNameWithoutCode(group.front()[Company::MenuName])) + ": ";
        for (const Company& company : group) shared += (&company == &group.front() ? "" : "; ") + describe(company);
    }
    const char* companies = kind == CompanyKind::Lessor ? "lessors" : "finance companies";
    return {.text = "These " + std::string(companies) +
                    " share a menu name, and the deal desk would give the first one's values for each of them, so "
                    "nothing was saved.\r" +
                    shared + "\r\rEdit one of each and give it a menu name of its own, then Save and Exit again.",
            .icon = Icon::Exclamation};
}

}  // namespace office::dornel
