#include "kesta/tabs/windows/car_insurance_tab.h"

#include "kesta/tabs/typed_fields.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

struct InsuranceField {
    const char* caption;
    Twips width;
    std::size_t maxLength;
    FieldCode code;
    const char* tip;
};

constexpr int zipExtensionBox = 6;

constexpr InsuranceField insuranceFields[] = {
    {"Agency", 3700, 30, FieldCode::Text, "Enter Car Insurance Agency"},
    {"Agent", 3700, 30, FieldCode::Text, "Enter Car Insurance Agent Name"},
    {"Address", 3700, 30, FieldCode::Text, "Enter Agent's Street Address"},
    {"City", 1900, 15, FieldCode::Text, "Enter Agent's City"},
    {"State", 360, 2, FieldCode::Text, "Enter Agent's State (Two Letter Code)"},
    {"Zip", 560, 5, FieldCode::Text, "Enter Agent's Zip Code"},
    {"", 480, 4, FieldCode::Text, "Enter Agent's Zip Extension"},
    {"Phone", 1100, 12, FieldCode::Text, "Enter Agent's Phone Number (###-###-####)"},
    {"Ins. Co. Name", 3100, 25, FieldCode::Text, "Enter Car Insurance Company Name"},
    {"Policy #", 2300, 18, FieldCode::Text, "Enter Car Insurance Policy Number"},
    {"Effective Date", 1000, 10, FieldCode::Date, "Enter Car Insurance Effective Date (##/##/####)"},
    {"Expiration Date", 1000, 10, FieldCode::Date, "Enter Car Insurance Expiration Date (##/##/####)"},
    {"Comp. Deductible", 1000, 10, FieldCode::Amount, "Enter Comprehensive Deductible"},
    {"Coll. Deductible", 1000, 10, FieldCode::Amount, "Enter Collision Deductible"},
};

BoxRules rulesOf(TextBox& box, FieldCode code) {
    BoxRules rules = {.field = code};
    if (code == FieldCode::Date) {
        rules.onLeave = [&box] {
            Messages messages;
            box.setText(completedDate(box.text(), messages));
            showMessages(messages);
        };
    } else if (code == FieldCode::Amount) {
        rules.onEnter = [&box] { box.setText(plainText(Val(box.text()))); };
        rules.onLeave = [&box] { box.setText(Format(Val(box.text()), "###0.00")); };
    }
    return rules;
}

}  // namespace

CarInsuranceTab::CarInsuranceTab(TabPage& page, BoxScheme& scheme) : SideTab(page, scheme) {
    sheet_.add<Label>(heading({.at = {1740, 480, 3700, 320}, .text = "VEHICLE INSURANCE", .font = {.size = 11}}));
    int row = 0;
    for (int index = 0; const InsuranceField& field : insuranceFields) {
        const bool besideLast = index == zipExtensionBox;
        const Rect at = {besideLast ? 2310 : 1740, 950 + 350 * (besideLast ? row - 1 : row), field.width, boxHeight};
        TextBox& box =
            txtCarIns.add(sheet_, index++, tagged({.at = at, .tip = field.tip, .maxLength = field.maxLength}));
        scheme_.govern(box, "CAR INS", rulesOf(box, field.code));
        if (!besideLast) lblIScn.add(sheet_, row++, captionOf(box, field.caption));
    }
}

void CarInsuranceTab::offerZipExtension(bool offered) {
    txtCarIns[zipExtensionBox].setVisible(offered);
}

}  // namespace office::kesta
