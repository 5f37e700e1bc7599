#include "dornel/windows/company_edit_panel.h"

#include "dornel/company_fields.h"
#include "dornel/printouts.h"
#include "platform/forms/window.h"

namespace office::dornel {
namespace {

using enum Company::Value;

constexpr Twips boxHeight = 270;
constexpr Twips labelGap = 50;
constexpr int noLabel = -1;
constexpr int titleLabel = 8;
constexpr int holderLabel = 14;

struct CompanyBox {
    Company::Value value;
    int label;
    Twips left;
    Twips top;
    Twips width;
};

/// In tab order.
constexpr CompanyBox companyBoxes[] = {
    {MenuName, 0, 1300, 80, 4300},
    {Name, 1, 1300, 380, 4300},
    {Address, 2, 1300, 680, 3700},
    {City, 3, 1300, 980, 1900},
    {State, 4, 3880, 980, 390},
    {Zip, 5, 4780, 980, 700},
    {ZipExtension, noLabel, 5500, 980, 580},
    {DealerNumber, 7, 1300, 1280, 2260},

    {TitleName, 9, 1300, 1780, 4300},
    {TitleAddress, 10, 1300, 2080, 3700},
    {TitleCity, 11, 1300, 2380, 1900},
    {TitleState, 12, 3880, 2380, 390},
    {TitleZip, 13, 4780, 2380, 700},
    {TitleZipExtension, noLabel, 5500, 2380, 580},
    {CustomerNumber, 6, 1300, 2680, 2260},

    {HolderName, 15, 1300, 3240, 4300},
    {HolderAddress, 16, 1300, 3540, 3700},
    {HolderCity, 17, 1300, 3840, 1900},
    {HolderState, 18, 3880, 3840, 390},
    {HolderZip, 19, 4780, 3840, 700},
    {HolderZipExtension, noLabel, 5500, 3840, 580},

    {Type, 20, 1080, 4280, 1440},
    {FinanceCode, 28, 5540, 4280, 460},
    {Rate, 21, 1080, 4600, 940},
    {MaxMiles, 22, 3480, 4600, 580},
    {ChargePerMile, 23, 5540, 4600, 580},
    {ContractForm, 24, 1080, 4940, 1420},
    {ProvideForm, 25, 3480, 4940, 1420},
    {WorksheetForm, 26, 1080, 5260, 1420},
    {InitialFee, 27, 3480, 5260, 820},
};
static_assert(std::size(companyBoxes) == Company::valueCount);

}  // namespace

CompanyEditPanel::CompanyEditPanel(Container& window, std::string dealer, bool& changed)
    : EditorPanel(window, {.name = "pbxDornel[2]", .at = {0, 0, 6195, 5775}}, "A:"), dealer_(std::move(dealer)) {
    addBoxes(changed);
    addHeading(titleLabel, 1515, titleHeading());
    addHeading(holderLabel, 2985, holderHeading(kind_));
    addCopyButton(0, 1820, "&T-Copy", TitleName);
    addCopyButton(1, 3220, "&S-Copy", HolderName);

    Button& cmdPrint = addCommand("cmdPrint", {4580, 5400, 615, 255}, "&PRINT", "Print Fin. Co. Info to Printer");
    cmdPrint.onClick("DORNEL - cmd PRINT",
                     [this] { print(companySheet(surface.window().text(), dealer_, company(), kind_)); });
}

void CompanyEditPanel::addBoxes(bool& changed) {
    for (const CompanyBox& place : companyBoxes) {
        const Company::Value value = place.value;
        TextBox& box = txtFinCo.add(surface, value,
                                    {.at = {place.left, place.top, place.width, boxHeight},
                                     .tag = scalingCode + "W%",
                                     .font = {.name = "Terminal", .size = 9},
                                     .maxLength = companyField(value, kind_).maxLength,
                                     .replacesAtStart = true});
        box.onChange("", [&changed] { changed = true; });
        box.onKeyDown("", [this, value](Key& key) { txtFinCo_KeyDown(value, key); });
        box.onKeyPress("", [this, value](int& character) { txtFinCo_KeyPress(value, character); });

        if (place.label == noLabel) continue;
        lblLien.add(surface, place.label,
                    {.at = {place.left - labelGap, place.top, 0, boxHeight},
                     .tag = scalingCode + "L%",
                     .font = {.bold = true},
                     .align = Align::Right,
                     .foreColour = colours::blue,
                     .autoSize = true});
    }
}

void CompanyEditPanel::addHeading(int index, Twips top, const std::string& caption) {
    lblLien.add(surface, index,
                {.at = {240, top, 5820, 225},
                 .text = caption,
                 .tag = scalingCode + "W%",
                 .font = {.bold = true, .underline = true}});
}

void CompanyEditPanel::addCopyButton(int index, Twips top, const char* caption, Company::Value block) {
    addCommand("cmdCopy[" + std::to_string(index) + "]", {80, top, 560, 220}, caption, "Copy info from above")
        .onClick("", [this, block] { copyAddressTo(block); });
}

Button& CompanyEditPanel::addCommand(std::string name, Rect place, const char* caption, const char* tip) {
    return addButton(
        {.name = std::move(name), .at = place, .text = caption, .tip = tip, .tag = "W%", .tabStop = false});
}

void CompanyEditPanel::open(CompanyKind kind, const std::optional<Company>& company) {
    kind_ = kind;
    committed_ = company;
    for (const CompanyBox& place : companyBoxes) {
        const CompanyField field = companyField(place.value, kind);
        txtFinCo[place.value].setText(company ? (*company)[place.value] : "");
        txtFinCo[place.value].setVisible(field.isShown(kind));
        if (place.label == noLabel) continue;
        lblLien[place.label].setText(field.caption);
        lblLien[place.label].setVisible(field.isShown(kind));
    }
    lblLien[holderLabel].setText(holderHeading(kind));
}

Company CompanyEditPanel::company() const {
    Company company;
    for (const auto& [value, box] : txtFinCo) company[value] = box.text();
    return company;
}

void CompanyEditPanel::placeRule() {
    const auto level = static_cast<Twips>(surface.height() / 1.3684);
    Line1.setEnds(Line1.x1(), level, Line1.x1() + lblLien[holderLabel].width(), level);
}

/// Both blocks are copied from the company's own name and address, not from the block above them.
void CompanyEditPanel::copyAddressTo(Company::Value block) {
    for (int value = Name; value <= ZipExtension; ++value) {
        txtFinCo[block + (value - Name)].setText(txtFinCo[value].text());
    }
    txtFinCo[block].setFocus();
}

void CompanyEditPanel::txtFinCo_KeyDown(Company::Value value, Key& key) {
    if (key.code == keys::del && (key.shift & keys::alt)) {
        txtFinCo[value].setText("");
        key.cancel();
    } else if (key.code == keys::function(10)) {
        if (committed_) txtFinCo[value].setText((*committed_)[value]);
        key.cancel();
    }
}

void CompanyEditPanel::txtFinCo_KeyPress(Company::Value value, int& character) const {
    ValidKey(companyField(value, kind_).keys, character, Program::Dornel);
}

}  // namespace office::dornel
