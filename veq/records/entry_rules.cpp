#include "veq/records/entry_rules.h"

#include "common/dates.h"
#include "common/valid_key.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "veq/records/costs.h"

namespace office::veq {
namespace {

FieldCode fieldCodeOf(Entry entry) {
    switch (entry) {
        case Entry::Memo: return FieldCode::MultiLine;
        case Entry::StockNumber: return FieldCode::Code;
        case Entry::WholeNumber:
        case Entry::Year: return FieldCode::WholeNumber;
        case Entry::Date:
        case Entry::CostDate: return FieldCode::Date;
        case Entry::Money:
        case Entry::CostAmount: return FieldCode::Amount;
        case Entry::Text:
        case Entry::CostDescription: break;
    }
    return FieldCode::Text;
}

}  // namespace

bool takesKey(Entry entry, int& keyAscii) {
    // Unlike a price, a cost takes the blank and refuses "*" and "+".
    if (entry == Entry::CostAmount && keyAscii == ' ') return true;
    if (entry == Entry::CostAmount && (keyAscii == '*' || keyAscii == '+')) {
        keyAscii = 0;
        return false;
    }
    return ValidKey(fieldCodeOf(entry), keyAscii, Program::Veq);
}

bool backspaceReplaces(Entry entry) {
    return entry != Entry::CostDate && entry != Entry::CostDescription && entry != Entry::CostAmount;
}

int statusKey(int keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') return upper(static_cast<char>(keyAscii));
    return keyAscii <= ' ' || (keyAscii >= 'A' && keyAscii <= 'Z') ? keyAscii : 0;
}

std::optional<std::string> textOnFocus(Entry entry, std::string_view text, std::string_view todayDate) {
    switch (entry) {
        case Entry::Money:
        case Entry::CostAmount: return plainText(Val(text));
        case Entry::CostDate: return std::string(isBlank(text) ? todayDate : text);
        case Entry::CostDescription: return std::string(text);
        default: return std::nullopt;
    }
}

std::string textOnLeaving(Entry entry, std::string_view text, Messages& messages) {
    switch (entry) {
        case Entry::Year: return fixYear(text);
        case Entry::Date: return isBlank(text) ? std::string(text) : FixDate(text, Program::Veq, messages);
        case Entry::Money: return Format(Val(text), moneyPicture);
        case Entry::CostAmount: return Format(Currency::fromText(text), moneyPicture);
        case Entry::CostDate: return isBlank(text) ? emptyCostText : FixDate(text, Program::Veq, messages);
        case Entry::CostDescription: return text.empty() ? emptyCostText : std::string(text);
        default: return std::string(text);
    }
}

}  // namespace office::veq
