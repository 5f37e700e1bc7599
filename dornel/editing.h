#pragma once

// The list files as the editor opens and saves them. A missing file is created first. A damaged one raises, because
// whatever the editor has loaded is later saved over the file. Several editors may have one list open, so a list is
// saved only over the file as its editor opened it: a change by anyone else since is never written over unseen.

#include "dornel/list_files.h"
#include "platform/runtime/message.h"

namespace office::dornel {

enum class CompanyKind { Finance, Lessor };

constexpr std::string_view companyFile(CompanyKind kind) {
    return kind == CompanyKind::Lessor ? lessorFile : financeCompanyFile;
}

/// A list as the editor opened it, with the bytes of its file at that moment.
template <typename List>
struct OpenList {
    List list;
    std::string loaded;
};

/// A menu name such as "ACME BANK-ACB" is cut at its "-", and the code becomes the company's finance code.
OpenList<Companies> openCompanies(CompanyKind kind);
OpenList<ServiceContracts> openServiceContracts();
OpenList<Names> openSalespeople();

/// Each replaces the file with the list, and answers true; or answers false, and writes nothing, when the file is no
/// longer as `loaded` says: another user has changed, replaced or deleted it since it was opened.
[[nodiscard]] bool saveCompanies(CompanyKind kind, const Companies& companies, const std::string& loaded);
[[nodiscard]] bool saveServiceContracts(const ServiceContracts& contracts, const std::string& loaded);
[[nodiscard]] bool saveSalespeople(const Names& salespeople, const std::string& loaded);

/// Why a save wrote nothing, and how to make the changes all the same. `list` is as in "the list of lessors".
Message changedByAnotherUser(std::string_view list);
std::string_view listName(CompanyKind kind);

/// Why a company cannot be stored under the menu name of one already listed as `listed`.
Message menuNameTaken(CompanyKind kind, std::string_view listed);

/// The companies that share a menu name with another (`isSameMenuName`), a group for each name, in the list's order.
/// A list that two programs of one bank came in as "FIRST BANK-FB1" and "FIRST BANK-FB2" opens with two of them.
std::vector<Companies> companiesSharingMenuNames(const Companies& companies);
/// Why a list with such groups was not saved, and how to go on.
Message menuNamesShared(CompanyKind kind, const std::vector<Companies>& groups);

}  // namespace office::dornel
