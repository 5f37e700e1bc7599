#include "kesta/tabs/windows/extras_tab.h"

#include "kesta/tabs/verbiage.h"
#include "kesta/worksheet/companies.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr Twips checkSide = 230;
constexpr Twips headingGap = 30;
const Font fixedPitch = {.name = "Terminal", .size = 9};

}  // namespace

ExtrasTab::ExtrasTab(TabPage& page, BoxScheme& scheme)
    : SideTab(page, scheme),
      lblGAPIns(sheet_.add<Label>(tagged(
          {.name = "lblGAPIns", .at = {640, 400, 3200, boxHeight}, .text = "GAP INSURANCE", .align = Align::Right}))),
      txtGAPIns(sheet_.add<TextBox>(tagged({.name = "txtGAPIns",
                                            .at = {3920, 400, 940, boxHeight},
                                            .tip = "Enter Gap Insurance Amount",
                                            .align = Align::Right,
                                            .maxLength = 10}))),
      chkTaxGap(sheet_.add<CheckBox>(tagged(onBlue({.name = "chkTaxGap", .at = {5020, 480, checkSide, checkSide}})))),
      lblPFC(sheet_.add<Label>(tagged({.name = "lblPFC",
                                       .at = {640, 715, 3200, boxHeight},
                                       .text = "LOAN PROCESSING FEE",
                                       .align = Align::Right}))),
      txtPFC(sheet_.add<TextBox>(tagged({.name = "txtPFC",
                                         .at = {3920, 715, 940, boxHeight},
                                         .tip = "Enter Loan Processing Fee (Prepaid Finance Charge)",
                                         .align = Align::Right,
                                         .maxLength = 10}))),
      lblAdd(sheet_.add<Label>(onBlue({.name = "lblAdd", .at = {4940, 320, 720, 210}, .align = Align::Centre}))),
      cmdPOInfo(sheet_.add<Button>(tagged({.name = "cmdPOInfo",
                                           .at = {5520, 5400, 1200, 320},
                                           .text = "&PO Info",
                                           .tip = "Other PO Information",
                                           .visible = false}))) {
    layOutRows();
    layOutVerbiage();
    governEntries();
}

Design ExtrasTab::onBlue(Design design) {
    design.foreColour = colours::white;
    design.backColour = blue;
    return design;
}

void ExtrasTab::layOutRows() {
    for (int index = 0; index < addOnRowCount; ++index) {
        const Twips top = 1030 + 315 * index;
        txtAddDesc.add(
            sheet_, index,
            tagged(
                {.at = {120, top, 3700, boxHeight}, .tip = "Enter Description", .font = fixedPitch, .maxLength = 30}));
        txtAdd.add(sheet_, index,
                   tagged({.at = {3920, top, 940, boxHeight},
                           .tip = "Enter Amount for Description to the Left if Needed",
                           .align = Align::Right,
                           .maxLength = 10}));
        chkAddTax.add(sheet_, index, tagged(onBlue({.at = {5020, top + 20, checkSide, checkSide}, .checked = true})));
    }
}

void ExtrasTab::layOutVerbiage() {
    constexpr Twips side = 255;
    sheet_.add<Label>(heading({.at = {5760, 1300, 2595, side}, .text = "SPECIAL VERBAGE OPTIONS"}));
    for (int set = 0; set < verbiageSetCount; ++set) {
        const Twips top = 1560 + 360 * set;
        cmdSVIns.add(sheet_, set,
                     tagged({.at = {5520, top, side, side},
                             .text = "<",
                             .tip = "Insert Verbage in Extras fields",
                             .enabled = false}));
        cmdSVEdit.add(sheet_, set, tagged({.at = {5880, top, side, side}, .text = ">", .tip = "Edit special Verbage"}));
        lblSVTitle.add(
            sheet_, set,
            tagged(onBlue({.at = {6240, top, 3105, side}, .tip = "Title of Special Verbage", .font = fixedPitch})));
    }
}

Control& ExtrasTab::firstField() {
    if (KSFlags.settings.OptGAP) return txtGAPIns;
    return txtPFC.visible() ? txtPFC : txtAddDesc[0];
}

bool ExtrasTab::descriptionIsLocked(int row) {
    return (KSFlags.settings.*activeSide(KSFlags.deal).DefAdd)[row].Lock;
}

void ExtrasTab::FillExtras() {
    const Deal& deal = KSFlags.deal;
    const ExtrasTable& rows = deal.*activeSide(deal).Extras;
    for (int index = 0; index < addOnRowCount; ++index) {
        const ExtraItem& row = rows[index + 1];
        // With its filling blanks the box would be full, and take no typing.
        txtAddDesc[index].setText(trimRight(row.Desc));
        txtAddDesc[index].setTabStop(!descriptionIsLocked(index + 1));
        txtAdd[index].setText(Format(Val(row.Amt), moneyPicture));
        chkAddTax[index].setChecked(row.isFlagged());
        chkAddTax[index].setTip(deal.LseMode
                                    ? "UnCheck Box to Make Add to the left a Hard Add"
                                    : "Amount to the left Taxable if Checked and Charge Sales Tax Else Ignored");
    }
    chkTaxGap.setVisible(KSFlags.settings.OptGAP && !deal.LseMode);
    lblAdd.setText(deal.LseMode ? "Soft Add" : "Taxable");
    lblAdd.setTop((chkTaxGap.visible() ? chkTaxGap : chkAddTax[0]).top() - lblAdd.height() - headingGap);
}

void ExtrasTab::offerProcessingFee() {
    const bool charged = chargesProcessingFee(KSFlags.deal);
    lblPFC.setVisible(charged);
    txtPFC.setVisible(charged);
    if (charged) return;
    KSFlags.deal.PFCAmt = Currency();
    txtPFC.setText("");
}

void ExtrasTab::UpdatePFC() {
    offerProcessingFee();
    if (txtPFC.visible()) txtPFC.setText(Format(KSFlags.deal.PFCAmt, moneyPicture));
}

}  // namespace office::kesta
