#pragma once

// The deal desk's pick lists, which the list editor writes and both programs read. Each is a count followed by that
// many entries; the readers give them exactly as stored, in the file's order. A company takes one line of its own,
// so a line with a value too few or too many ends the companies that can be read.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"

namespace office::dornel {

inline constexpr std::string_view financeCompanyFile = ".\\FINCO.TXT";
inline constexpr std::string_view lessorFile = ".\\LFINCO.TXT";
inline constexpr std::string_view serviceContractFile = ".\\SRVSC.TXT";
inline constexpr std::string_view salespersonFile = ".\\SALESMAN.TXT";

/// A finance company or a lessor: thirty texts, used as `company[Company::Rate]`.
struct Company {
    /// In the order of the file.
    enum Value {
        MenuName,  ///< What the pick lists show; may end in "-" and a finance code.
        Name,      ///< As printed on contracts.
        Address,
        City,
        State,
        Zip,
        ZipExtension,
        CustomerNumber,
        DealerNumber,
        TitleName,
        TitleAddress,
        TitleCity,
        TitleState,
        TitleZip,
        TitleZipExtension,
        HolderName,  ///< A lessor's security-interest holder, a finance company's insurance holder.
        HolderAddress,
        HolderCity,
        HolderState,
        HolderZip,
        HolderZipExtension,
        Type,  ///< The calculation code, which is read by character position.
        Rate,
        MaxMiles,
        ChargePerMile,
        ContractForm,
        ProvideForm,
        WorksheetForm,
        InitialFee,
        FinanceCode,  ///< The finance source in the deal log.
    };
    static constexpr std::size_t valueCount = FinanceCode + 1;

    std::string& operator[](std::size_t value) { return values.at(value); }
    const std::string& operator[](std::size_t value) const { return values.at(value); }
    bool operator==(const Company&) const = default;

    std::array<std::string, valueCount> values;
};

using Companies = std::vector<Company>;
using Names = std::vector<std::string>;

/// Two independent lists.
struct ServiceContracts {
    Names names;
    Names terms;
};

/// What a list file gave. A missing or damaged file does not raise, so that the entries before the damage can be used.
template <typename List>
struct Reading {
    List list;  ///< Whole entries only.
    std::optional<RuntimeError> failure;
    bool moreFollows = false;  ///< The file goes on after the entries that it counts.
    bool restLeftOut = false;  ///< The failure is a damaged entry, and the entries after it were not read.

    void raiseFailure() const {
        if (failure) throw RuntimeError(*failure);
    }
};

Reading<Companies> readCompanies(std::string_view path);
Reading<ServiceContracts> readServiceContracts();
Reading<Names> readSalespeople();
/// Reads `content`, which the file `path` held.
template <typename List>
Reading<List> readContent(std::string_view path, std::string content);

/// What the writers below write: the company files in the quoted form, the others in the print form.
std::string contentOf(const Companies& companies);
std::string contentOf(const ServiceContracts& contracts);
std::string contentOf(const Names& salespeople);

/// Each replaces its file in one step, or raises and leaves the old file whole.
void writeCompanies(std::string_view path, const Companies& companies);
void writeServiceContracts(const ServiceContracts& contracts);
void writeSalespeople(const Names& salespeople);

/// A stored menu name up to its first "-", where a finance code may follow; its own trailing blanks stay.
std::string menuNameWithoutCode(std::string_view menuName);

/// Whether two menu names name one company. The editor lists a name without the code after its "-", and the desk
/// finds a company by its name without trailing blanks, so two that differ only there would both get one's values.
bool isSameMenuName(std::string_view menuName, std::string_view other);

}  // namespace office::dornel
