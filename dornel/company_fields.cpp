#include "dornel/company_fields.h"

#include "platform/runtime/text.h"

namespace office::dornel {

CompanyField companyField(Company::Value value, CompanyKind kind) {
    using enum Company::Value;
    using enum CompanyField::Shown;
    switch (value) {
        case MenuName: return {"Menu Name", 35};
        case Name: return {"Actual Name", 35};
        case TitleName:
        case HolderName: return {"Name", 35};
        case Address:
        case TitleAddress:
        case HolderAddress: return {"Address", 30};
        case City:
        case TitleCity:
        case HolderCity: return {"City", 15};
        case State:
        case TitleState:
        case HolderState: return {"State", 2};
        case Zip:
        case TitleZip:
        case HolderZip: return {"Zip", 5};
        case ZipExtension:
        case TitleZipExtension:
        case HolderZipExtension: return {"", 4, FieldCode::Text, Never};
        case CustomerNumber: return {"Customer #", 18};
        case DealerNumber: return {"Dealer #", 18};
        case Type: return {"Type", 11};
        case Rate: return {kind == CompanyKind::Lessor ? "Lease Rate" : "APR", 7, FieldCode::Amount};
        case MaxMiles: return {"Max Miles", 4, FieldCode::WholeNumber, ForLessors};
        case ChargePerMile: return {"Charge Per Mile", 4, FieldCode::Amount, ForLessors};
        case ContractForm: return {"Contract", 11};
        case ProvideForm: return {"Provide", 11};
        case WorksheetForm: return {"Wrksht", 11, FieldCode::Text, ForLessors};
        case InitialFee: return {"Initial Fee", 6, FieldCode::Amount, ForLessors};
        case FinanceCode: return {"Orv Finance Code", 3};
    }
    throw RuntimeError(ErrorCode::Subscript);
}

std::string titleHeading() {
    return "TITLE" + blanks(88);
}

std::string holderHeading(CompanyKind kind) {
    return (kind == CompanyKind::Lessor ? "SECURITY INTEREST HOLDER" : "PROVIDE INSURANCE HOLDER") + blanks(51);
}

}  // namespace office::dornel
