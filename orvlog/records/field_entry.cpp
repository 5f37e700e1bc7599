#include "orvlog/records/field_entry.h"

#include <algorithm>

#include "common/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr LogField dates[] = {DateSold, ByDOB, CByDOB, DelDT};
constexpr LogField amounts[] = {AmountFin, MoPmt,   UnitPrft, SmComm1,  SmComm2,  ASMComm,  KSComm, FinRes,
                                SrvRes,    LifeRes, AHRes,    PrftAmt1, PrftAmt2, PrftAmt3, Pack,   AdminFee};

}  // namespace

EntryKind entryKind(LogField field) {
    if (field == Term) return EntryKind::Term;
    if (field == APR) return EntryKind::Rate;
    if (field == Year) return EntryKind::ModelYear;
    if (std::ranges::count(dates, field) > 0) return EntryKind::Date;
    if (std::ranges::count(amounts, field) > 0) return EntryKind::Amount;
    return EntryKind::Text;
}

FieldCode keyFilter(LogField field) {
    switch (entryKind(field)) {
        case EntryKind::Date: return FieldCode::Date;
        case EntryKind::Term: return FieldCode::WholeNumber;
        case EntryKind::Rate:
        case EntryKind::Amount: return FieldCode::Amount;
        case EntryKind::ModelYear: return FieldCode::Code;
        case EntryKind::Text: break;
    }
    return FieldCode::Text;
}

std::optional<std::string> textOnEntering(LogField field, std::string_view text) {
    const EntryKind kind = entryKind(field);
    if (kind == EntryKind::Term || kind == EntryKind::Rate || kind == EntryKind::Amount) return plainText(Val(text));
    return std::nullopt;
}

std::string textOnLeaving(LogField field, std::string_view text, Messages& messages) {
    switch (entryKind(field)) {
        case EntryKind::Date: {
            if (isBlank(text)) return std::string(text);
            const bool isBirthDate = field == ByDOB || field == CByDOB;
            return FixDate(text, Program::Orvlog, messages, isBirthDate ? Century::Past : Century::Ruled);
        }
        case EntryKind::Term: return Format(Val(text), termPicture);
        case EntryKind::Rate: return Format(Val(text), ratePicture);
        case EntryKind::Amount: return Format(Val(text), moneyPicture);
        case EntryKind::ModelYear: return fixYear(text);
        case EntryKind::Text: break;
    }
    return std::string(text);
}

bool isComplete(const LogDeal& deal) {
    return !isBlank(deal[DateSold]) && !isBlank(deal[StkNbr]) && !isBlank(deal[ByLName]);
}

}  // namespace office::orvlog
