#include "kesta/tabs/windows/company_window.h"

#include "kesta/tabs/company_choice.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {

/// A name and an address, and in two of the three blocks a number.
struct frmFinCo::Block {
    int firstBox;
    Twips top;  ///< Of the name.
    const char* owner;
    const char* nameTip;
};

namespace {

constexpr Twips boxLeft = 1400;
constexpr Twips boxHeight = 240;
constexpr Twips rowPitch = 280;
constexpr Twips captionWidth = 1200;
constexpr Twips headingRise = 215;
constexpr Twips buttonLeft = 120;
constexpr Twips buttonTop = 4380;

constexpr int customerNumberBox = 6;
constexpr int dealerNumberBox = 7;

struct AddressField {
    const char* caption;
    int row;
    Twips left;
    Twips width;
    std::size_t maxLength;
    const char* tip;  ///< What follows the owner; none for the name, whose tip is the block's own.
};

constexpr AddressField addressFields[] = {
    {"Company Name", 0, boxLeft, 4300, 35, nullptr},
    {"Address", 1, boxLeft, 3700, 30, "Street Address"},
    {"City", 2, boxLeft, 1900, 15, "City"},
    {"State", 2, 3860, 340, 2, "State (two letter code)"},
    {"Zip", 2, 4620, 580, 5, "Zip Code"},
    {nullptr, 2, 5220, 480, 4, "Zip Extension"},
};

Design heading(Twips blockTop, const char* text) {
    return {.at = {boxLeft, blockTop - headingRise, 4300, 195},
            .text = text,
            .font = {.bold = true},
            .foreColour = headingColour};
}

Rect numberPlace(Twips blockTop) {
    return {boxLeft, blockTop + 850, 2260, boxHeight};
}

FinCoRec& dealCompany() {
    return KSFlags.deal.*activeSide(KSFlags.deal).Company;
}

}  // namespace

frmFinCo::frmFinCo(CompanySource source)
    : ScaledDialog({.name = "frmFinCo", .text = "FINANCE COMPANY INFO", .tag = "H#5625W#6000"}, "F:") {
    const Block contract = {0, 320, "Finance Company", "Enter Finance Company Name for Contract"};
    const Block title = {8, 1820, "Title Finance Company", "Enter Title Finance Company Name"};
    const Block holder = {14, 3320, "Security Interest Holder", "Enter Security Interest Holder Name"};

    add<Label>(stretched(heading(contract.top, "CONTRACT")));
    layOutBlock(contract);
    addBox(dealerNumberBox, numberPlace(contract.top), 18, "Enter Dealer number for Finance Company");
    addCaption(txtFinCo[dealerNumberBox], "Dealer #", captionWidth);

    add<Label>(stretched(heading(title.top, "TITLE")));
    layOutBlock(title);
    addBox(customerNumberBox, numberPlace(title.top), 18, "Enter Finance Company Customer Number for Title App");
    addCaption(txtFinCo[customerNumberBox], "Customer #", captionWidth);

    lblSec.add(*this, 0,
               stretched(heading(holder.top, KSFlags.deal.LseMode ? "SECURITY INT. HOLDER" : "PROVIDE INSURANCE")));
    layOutBlock(holder);

    Button& cmdFinClear = add<Button>(stretched({.name = "cmdFinClear",
                                                 .at = {buttonLeft, buttonTop, 800, 360},
                                                 .text = "&CLEAR",
                                                 .tip = "Clear Fin. Co. Info"}));
    Button& cmdFinOK = add<Button>(stretched({.name = "cmdFinOK",
                                              .at = {1800, buttonTop, 800, 360},
                                              .text = "OK",
                                              .tip = "Accept Fin. Co. Info Above & Exit",
                                              .isDefault = true}));
    addCopyButton(0, "&T-Copy", title);
    addCopyButton(1, "&S-Copy", holder);

    onLoad("FINCO - FORM LOAD", [this] { takeShareOfScreen(1.6, 1.28); });
    if (source == CompanySource::List) onLoad("FINCO - FORM LOAD", [this] { loadListedCompany(); });
    // Whatever became of the look-up, the boxes show the deal's company, so that OK cannot wipe it.
    onLoad("FINCO - FILL FIN CO", [this] { FillFinCo(); });
    onUnload("FINCO - FORM UNLOAD", [] { worksheet().dealScreen().company.box.setText(dealCompany().Name); });
    cmdFinOK.onClick("FINCO - OK CMD", [this] { cmdFinOK_Click(); });
    cmdFinClear.onClick("FINCO - CLEAR CMD", [this] {
        for (const auto& [index, box] : txtFinCo) box.setText("");
    });
}

void frmFinCo::layOutBlock(const Block& block) {
    for (int index = block.firstBox; const AddressField& field : addressFields) {
        addBox(index, {field.left, block.top + field.row * rowPitch, field.width, boxHeight}, field.maxLength,
               field.tip ? "Enter " + std::string(block.owner) + " " + field.tip : block.nameTip);
        if (field.caption) addCaption(txtFinCo[index], field.caption, field.left == boxLeft ? captionWidth : 360);
        ++index;
    }
}

void frmFinCo::addBox(int index, Rect at, std::size_t maxLength, std::string tip) {
    txtFinCo.add(*this, index, stretched({.at = at, .tip = std::move(tip), .maxLength = maxLength}));
}

void frmFinCo::addCopyButton(int index, const char* caption, const Block& target) {
    const Rect at = {buttonLeft, target.top - 280, 800, 220};
    cmdCopy.add(*this, index, stretched({.at = at, .text = caption, .tip = "Copy info from above"}))
        .onClick("FINCO - COPY CMD", [this, first = target.firstBox] {
            for (int box = 0; box < std::ssize(addressFields); ++box)
                txtFinCo[first + box].setText(txtFinCo[box].text());
        });
}

void frmFinCo::loadListedCompany() {
    frmKesta& desk = worksheet();
    const bool found = takeListedCompany(desk.dealScreen().company.box.text(), KSFlags.deal);
    if (found && KSFlags.deal.LseMode) desk.lease.UpdateLseFinCo();
}

void frmFinCo::FillFinCo() {
    for (const auto& [index, box] : txtFinCo) box.setText(dealCompany().*finCoValues.at(index));
}

void frmFinCo::cmdFinOK_Click() {
    FinCoRec addresses;
    for (const auto& [index, box] : txtFinCo) addresses.*finCoValues.at(index) = box.text();
    acceptCompany(addresses, KSFlags.deal);
    if (!KSFlags.deal.LseMode) worksheet().extras.offerProcessingFee();
    unload();
}

}  // namespace office::kesta
