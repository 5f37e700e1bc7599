#include "dornel/printouts.h"

#include <algorithm>
#include <initializer_list>

#include "dornel/company_fields.h"
#include "platform/printing/column_writer.h"
#include "platform/runtime/text.h"

namespace office::dornel {
namespace {

constexpr std::size_t margin = 5;
constexpr std::size_t termsColumn = 40;
constexpr std::size_t ruleLength = 72;

struct PlacedField {
    std::size_t column;
    Company::Value value;
};

}  // namespace

std::string companySheet(std::string_view heading, std::string_view dealer, const Company& company, CompanyKind kind) {
    using enum Company::Value;
    ColumnWriter sheet;
    const auto line = [&](std::initializer_list<PlacedField> fields) {
        for (const auto& [column, value] : fields) {
            const CompanyField field = companyField(value, kind);
            if (field.isShown(kind)) sheet.at(column, field.caption).text(": ").text(company[value]);
        }
        sheet.endLine();
    };

    sheet.at(margin, heading);
    if (!isBlank(dealer)) sheet.text(" for ").text(dealer);
    sheet.emptyLines(2);
    line({{7, MenuName}});
    line({{5, Name}});
    line({{9, Address}});
    line({{12, City}, {35, State}, {47, Zip}});
    line({{6, DealerNumber}});

    sheet.endLine().at(margin).line(titleHeading());
    line({{12, TitleName}});
    line({{9, TitleAddress}});
    line({{12, TitleCity}, {35, TitleState}, {47, TitleZip}});
    line({{6, CustomerNumber}});

    sheet.endLine().at(margin).line(holderHeading(kind));
    line({{12, HolderName}});
    line({{9, HolderAddress}});
    line({{12, HolderCity}, {35, HolderState}, {47, HolderZip}});

    sheet.endLine().at(margin).line(std::string(ruleLength, '_'));
    line({{9, Type}, {29, InitialFee}, {52, FinanceCode}});
    line({{kind == CompanyKind::Lessor ? 3U : 10U, Rate}, {31, MaxMiles}, {53, ChargePerMile}});
    line({{5, ContractForm}, {33, ProvideForm}, {62, WorksheetForm}});
    return sheet.take();
}

std::string serviceContractSheet(std::string_view heading, const ServiceContracts& contracts) {
    const auto& [names, terms] = contracts;
    ColumnWriter sheet;
    sheet.at(margin, heading).emptyLines(2);
    sheet.at(margin, contractNameCaption).at(termsColumn, contractTermsCaption).endLine();
    for (std::size_t row = 0; row < std::max(names.size(), terms.size()); ++row) {
        if (row < names.size()) sheet.at(margin, names[row]);
        if (row < terms.size()) sheet.at(termsColumn, terms[row]);
        sheet.endLine();
    }
    return sheet.take();
}

std::string salespersonSheet(std::string_view heading, const Names& salespeople) {
    ColumnWriter sheet;
    sheet.at(margin, heading).emptyLines(2);
    sheet.at(margin).line(salespersonCaption);
    for (const std::string& name : salespeople) sheet.at(margin).line(name);
    return sheet.take();
}

}  // namespace office::dornel
