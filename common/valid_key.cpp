#include "common/valid_key.h"

#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr int enterKey = 13;
constexpr int escapeKey = 27;

bool takesCharacter(FieldCode field, char character) {
    const bool isText = character >= ' ' && character <= 'z' && character != '"';
    const bool isLetter = upper(character) >= 'A' && upper(character) <= 'Z';
    switch (field) {
        case FieldCode::Text: return isText && character != ',';
        case FieldCode::MultiLine: return isText;
        case FieldCode::Amount: return isDigit(character) || contains("*+-.", {&character, 1});
        case FieldCode::WholeNumber: return isDigit(character);
        case FieldCode::Date: return isDigit(character) || character == '/';
        case FieldCode::SocialSecurity: return isDigit(character) || character == '-';
        case FieldCode::Code: return isLetter || isDigit(character) || character == '-';
        case FieldCode::Any: break;
    }
    return true;
}

bool takesKey(FieldCode field, int key, Program program) {
    if (field == FieldCode::Any || key > 255) return true;
    if (key == escapeKey) return keepsRecords(program);
    if (key == enterKey) return field == FieldCode::Text ? keepsRecords(program) : field != FieldCode::Amount;
    return key < ' ' || takesCharacter(field, static_cast<char>(key));
}

}  // namespace

bool ValidKey(FieldCode field, int& keyAscii, Program program) {
    const bool accepted = takesKey(field, keyAscii, program);
    if (!accepted) keyAscii = 0;
    return accepted;
}

}  // namespace office
