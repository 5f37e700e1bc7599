#include "kesta/tabs/windows/customer_tab.h"

#include <algorithm>

#include "kesta/tabs/typed_fields.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

enum Block { Buyer, CoBuyer, Third };
constexpr int blockCount = 3;
constexpr int noCaption = -1;

struct BlockDesign {
    PartyBlock Deal::*party;
    const char* heading;
    int headingLabel;
    Twips top;  ///< Of the row of names.
};

constexpr BlockDesign blocks[blockCount] = {
    {&Deal::By, "BUYER", 0, 600}, {&Deal::CBy, "CO-BUYER", 13, 2540}, {&Deal::Oth, "OTHER OWNER", 26, 4480}};

/// One field as it stands in each block, in tab order.
struct PartyField {
    std::string PartyBlock::*field;
    std::array<int, blockCount> box;    ///< Members of txtCust.
    std::array<int, blockCount> label;  ///< Members of lblCScn.
    const char* caption;
    int row;
    Twips left;
    Twips width;
    std::size_t maxLength;
    FieldCode code;
    const char* tip;
    const char* coBuyerTip = tip;
};

constexpr char ssnTip[] = "Enter SSN (###-##-####)";
constexpr FieldCode text = FieldCode::Text;

// clang-format off
constexpr PartyField partyFields[] = {
    {&PartyBlock::LName, {0, 13, 26}, {1, 14, 27}, "Last Name", 0, 1020, 1900, 15, text,
     "Enter Last Name or Last Part of Company Name", "Enter Last Name"},
    {&PartyBlock::FirstMI, {1, 14, 27}, {2, 15, 28}, "First M.I.", 0, 5180, 1900, 15, text,
     "Enter First Name & Mid. Init. or First Part of Company Name", "Enter First Name and Mid. Init."},
    {&PartyBlock::Adr, {2, 15, 28}, {3, 16, 29}, "Address", 1, 1020, 3700, 30, text, "Enter Street Address"},
    {&PartyBlock::City, {3, 16, 29}, {4, 17, 30}, "City", 1, 5180, 1900, 15, text, "Enter City"},
    {&PartyBlock::State, {4, 17, 30}, {5, 18, 31}, "State", 1, 7640, 350, 2, text, "Enter Two Letter Code for State"},
    {&PartyBlock::Zip, {5, 18, 31}, {6, 19, 32}, "Zip", 1, 8380, 560, 5, text, "Enter Zip Code"},
    {&PartyBlock::ZipExt, {6, 19, 32}, {noCaption, noCaption, noCaption}, "", 1, 8940, 480, 4, text,
     "Enter Zip Extension"},
    {&PartyBlock::Email, {39, 40, 41}, {39, 40, 41}, "E-Mail", 2, 1020, 4300, 0, text, ""},
    {&PartyBlock::County, {10, 23, 33}, {7, 20, 33}, "County", 3, 1020, 1540, 12, text, "Enter County"},
    {&PartyBlock::DrvLic, {11, 24, 34}, {8, 21, 34}, "Dr. License", 3, 5180, 1540, 12, text,
     "Enter Drivers License", "Enter Drivers License #"},
    {&PartyBlock::SSN, {12, 25, 35}, {9, 22, 35}, "Soc. Sec. #", 3, 8020, 1040, 11, FieldCode::SocialSecurity, ssnTip},
    {&PartyBlock::DOB, {7, 20, 36}, {10, 23, 36}, "Birth Date", 4, 1020, 960, 10, FieldCode::Date,
     "Enter Birth Date (##/##/####)"},
    {&PartyBlock::Phone, {8, 21, 37}, {11, 24, 37}, "Phone", 4, 5180, 1120, 12, text, "Enter Phone # (###-###-####)"},
    {&PartyBlock::WrkPhone, {9, 22, 38}, {12, 25, 38}, "Bus. Phone", 4, 8020, 1120, 12, text,
     "Enter Bus. Phone # (###-###-####)"},
};
// clang-format on

constexpr Twips rowPitch = 320;
constexpr Twips headingLeft = 3500;
constexpr Twips headingHeight = 210;
constexpr Twips ruleLeft = 1100;
constexpr Twips ruleRight = 9300;
constexpr Twips ruleGap = 140;

const PartyField& designOf(std::string PartyBlock::*field) {
    return *std::ranges::find(partyFields, field, &PartyField::field);
}

/// A consigner has the consignment date in place of a social security number.
FieldCode codeOf(std::string PartyBlock::*field, int block) {
    const bool consignmentDate = block == Third && field == &PartyBlock::SSN && KSFlags.settings.OptConsign;
    return consignmentDate ? FieldCode::Date : designOf(field).code;
}

/// The third block has tips only where they show a format.
const char* tipOf(const PartyField& field, int block) {
    if (block == Third) return contains(field.tip, "##") ? field.tip : "";
    return block == CoBuyer ? field.coBuyerTip : field.tip;
}

}  // namespace

CustomerTab::CustomerTab(TabPage& page, BoxScheme& scheme) : SideTab(page, scheme) {
    layOutBlock(Buyer);
    cmdCFillIn.add(
        sheet_, 0,
        tagged({.at = {100, 2260, 920, 255}, .text = "C&B Fill-In", .tip = "Fill In Common Info From Above"}));
    layOutBlock(CoBuyer);
    cmdCFillIn.add(
        sheet_, 1,
        tagged({.at = {100, 4200, 920, 255}, .text = "&OO Fill-In", .tip = "Fill In Common Info from Above"}));
    layOutBlock(Third);
    placeRules();
    cmdCFillIn[0].onClick("CUST. FILL IN CMD", [this] { fillInFromBuyer(CoBuyer); });
    cmdCFillIn[1].onClick("CUST. FILL IN CMD", [this] { fillInFromBuyer(Third); });
}

void CustomerTab::layOutBlock(int block) {
    const BlockDesign& design = blocks[block];
    lblCScn.add(
        sheet_, design.headingLabel,
        heading({.at = {headingLeft, design.top - 225, 0, headingHeight}, .text = design.heading, .autoSize = true}));
    for (int side = 0; side < 2; ++side)
        rules_.push_back(&sheet_.add<Line>({.name = "Line" + std::to_string(7 + rules_.size())}));

    for (const PartyField& field : partyFields) {
        const TextBox& box =
            txtCust.add(sheet_, field.box[block],
                        tagged({.at = {field.left, design.top + field.row * rowPitch, field.width, boxHeight},
                                .tip = tipOf(field, block),
                                .maxLength = field.maxLength}));
        if (field.label[block] != noCaption) lblCScn.add(sheet_, field.label[block], captionOf(box, field.caption));
        governBox(block, field.field);
    }
}

void CustomerTab::governBox(int block, std::string PartyBlock::*field) {
    constexpr char trap[] = "CUSTOMER";
    const int index = designOf(field).box[block];
    TextBox& box = txtCust[index];
    box.onGotFocus(trap, [this, &box] { scheme_.remember(box); });
    box.onKeyDown(trap, [this, &box, index](Key& key) {
        turnPage(index, key);
        scheme_.keyDown(box, key);
    });
    box.setReplacesAtStart(true);
    box.onKeyPress(trap, [block, field](int& key) { ValidKey(codeOf(field, block), key, Program::Kesta); });
    box.onLostFocus(trap, [this, block, field] {
        scheme_.forget();
        store(block, field);
    });
}

void CustomerTab::store(int block, std::string PartyBlock::*field) {
    PartyBlock& party = KSFlags.deal.*blocks[block].party;
    TextBox& box = txtCust[designOf(field).box[block]];
    const bool isDate = codeOf(field, block) == FieldCode::Date;
    Messages messages;
    if (field == &PartyBlock::DOB) {
        storeBirthDate(party, box.text(), KSFlags.deal.RunDate, messages);
    } else {
        party.*field = isDate ? completedDate(box.text(), messages) : trimRight(box.text());
    }
    if (isDate) box.setText(party.*field);
    if (field == &PartyBlock::LName) worksheet().showHeadings();
    showMessages(messages);
}

/// The blocks are told by the box's number, so all three e-mail boxes count to the last.
void CustomerTab::turnPage(int fromBox, const Key& key) {
    constexpr int boxesPerBlock = 13;
    const int block = std::min<int>(fromBox / boxesPerBlock, Third);
    if (key.code == keys::pageDown) focusBlock((block + 1) % blockCount);
    if (key.code == keys::pageUp) focusBlock((block + blockCount - 1) % blockCount);
}

/// A mailing address has no name.
void CustomerTab::focusBlock(int block) {
    TextBox& name = txtCust[designOf(&PartyBlock::LName).box[block]];
    (name.visible() ? name : txtCust[designOf(&PartyBlock::Adr).box[block]]).setFocus();
}

void CustomerTab::fillInFromBuyer(int block) {
    copyHousehold(KSFlags.deal.By, KSFlags.deal.*blocks[block].party);
    UpdateCustomer();
    focusBlock(block);
}

void CustomerTab::placeRules() {
    for (std::size_t block = 0; block < blockCount; ++block) {
        const Label& title = lblCScn[blocks[block].headingLabel];
        const Twips level = title.top() + headingHeight / 2;
        rules_[2 * block]->setEnds(ruleLeft, level, title.left() - ruleGap, level);
        rules_[2 * block + 1]->setEnds(title.right() + ruleGap, level, ruleRight, level);
    }
}

void CustomerTab::UpdateCustomer() {
    for (int block = 0; block < blockCount; ++block) {
        const PartyBlock& party = KSFlags.deal.*blocks[block].party;
        for (const PartyField& field : partyFields) txtCust[field.box[block]].setText(party.*field.field);
    }
}

void CustomerTab::offerZipExtensions(bool offered) {
    for (const int box : designOf(&PartyBlock::ZipExt).box) txtCust[box].setVisible(offered);
}

void CustomerTab::showThirdHeading(std::string_view text) {
    lblCScn[blocks[Third].headingLabel].setText(text);
    placeRules();
}

void CustomerTab::offerThirdField(std::string PartyBlock::*field, bool offered) {
    txtCust[designOf(field).box[Third]].setVisible(offered);
    lblCScn[designOf(field).label[Third]].setVisible(offered);
}

/// A consigner has a comment in place of the county and licence, and the consignment date in place of the number.
void CustomerTab::UpdateConsign() {
    const bool consigner = KSFlags.settings.OptConsign;
    const PartyField& county = designOf(&PartyBlock::County);
    const PartyField& number = designOf(&PartyBlock::SSN);

    showThirdHeading(consigner ? "CONSIGNER" : blocks[Third].heading);
    lblCScn[county.label[Third]].setText(consigner ? "Comment" : county.caption);
    txtCust[county.box[Third]].setWidth(consigner ? 5500 : county.width);
    txtCust[county.box[Third]].setMaxLength(consigner ? 80 : county.maxLength);
    offerThirdField(&PartyBlock::DrvLic, !consigner);
    lblCScn[number.label[Third]].setText(consigner ? "Con. Date" : number.caption);
    txtCust[number.box[Third]].setMaxLength(consigner ? 10 : number.maxLength);
    txtCust[number.box[Third]].setTip(consigner ? "Enter Consignment Date (##/##/####)" : ssnTip);
}

void CustomerTab::UpdateMailAdr() {
    const bool mailing = KSFlags.settings.OptMailAdr;
    constexpr int addressRow = 1;
    for (const PartyField& field : partyFields) {
        if (field.row != addressRow) offerThirdField(field.field, !mailing);
    }
    cmdCFillIn[1].setVisible(!mailing);
    if (mailing) {
        showThirdHeading("MAILING ADDRESS (If Different)");
    } else {
        UpdateConsign();
    }
}

}  // namespace office::kesta
