#include "kesta/posting/windows/export_panels.h"

#include "kesta/posting/loan_export.h"
#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

constexpr char exitTip[] = "Exit Without Exporting";
constexpr Twips captionLeft = 300;

void refuseDuplicate() {
    showMessage({std::string("Duplicate Stock #'s not allowed.\r\r") + notExported});
}

/// The desk follows the deal's file, whichever step of the export failed. A failed export stored no row in the log.
bool exportOpenDeal(const DealName& name, const DeliveryFacts& facts, StoreClaim& claim) {
    frmKesta& desk = worksheet();
    trapped("S/R - BUILD FILE", buildIndexUnlessThere);
    StoredDeal open = dealOnWorksheet();
    Messages messages;
    bool isNew = false;
    const auto failure = failureOf([&] { isNew = exportDeal(open, name, facts, claim, messages); });
    KSFlags.deal = open.deal;
    desk.takeFile(claim.ownFile());
    desk.showHeadings();
    desk.sale.showVehicle(1);
    showMessages(messages);
    if (failure) throw RuntimeError(*failure);
    return isNew;
}

}  // namespace

LogExportPanel::LogExportPanel(frmMisc& window)
    : TransferPanel(window, LogExport, "ORVLOG EXPORT", 3100, 2500),
      txtDelDT(panel_.add<TextBox>(
          {.name = "txtDelDT", .at = {1260, 240, 1160, 300}, .tip = "Enter Vehicle Delivery Date (##/##/####)"})),
      chkDelivered(addCheck(0, "chkDelivered", "Delivered", "Check if vehicle has been delivered")),
      chkLAHElig(addCheck(1, "chkLAHElig", "Eligible for LAH", "Check if Buyer Eligible for Credit life & Disability")),
      chkSCElig(
          addCheck(2, "chkSCElig", "Eligible for Service Contract", "Check if Buyer Eligible for a service contract")) {
    panel_.add<Label>({.name = "lblDelDT", .at = {captionLeft, 240, 900, 300}, .text = "Del. Date"});
    addAccept({.name = "cmdOrvExpt", .text = "&EXPORT", .tip = "Export Deal To ORV"})
        .onClick("MISC - ORV EXPORT CMD", [this] { closeAfter([this] { cmdOrvExpt_Click(); }); });
    addExitButton(LogButtons, exitTip);

    const Trap dateTrap = "frmMISC - txt DEL DT";
    BoxScheme::takeKeys(txtDelDT, dateTrap, FieldCode::Date);
    txtDelDT.onLostFocus(dateTrap, [this] { completeDate(txtDelDT); });
}

CheckBox& LogExportPanel::addCheck(int row, const char* name, const char* caption, const char* tip) {
    return panel_.add<CheckBox>(
        {.name = name, .at = {captionLeft, 720 + row * 360, 2600, 300}, .text = caption, .tip = tip});
}

void LogExportPanel::load() {
    txtDelDT.setText(KSFlags.deal.RunDate);
}

void LogExportPanel::cmdOrvExpt_Click() {
    const DeliveryFacts facts = {.date = txtDelDT.text(),
                                 .delivered = chkDelivered.checked(),
                                 .lifeEligible = chkLAHElig.checked(),
                                 .serviceEligible = chkSCElig.checked()};
    // What the log refuses is neither stored nor finalized, and nobody is asked about its file. A log that another
    // program holds for its write cannot even be read.
    bool logged = false;
    if (const auto failure = failureOf([&] { logged = isLogged(KSFlags.deal); })) raiseNotExported(*failure);
    if (logged) return refuseDuplicate();
    const DealName name = storedAtOnce(KSFlags.deal);
    StoreClaim claim = worksheet().claim();
    if (!claim.mayReplaceOthers(name)) return;
    if (!exportOpenDeal(name, facts, claim)) refuseDuplicate();
}

LoanExportPanel::LoanExportPanel(frmMisc& window)
    : TransferPanel(window, LoanExport, "PELMARK EXPORT", 3020, 2500),
      txtLoanNbr(panel_.add<TextBox>({.name = "txtLoanNbr",
                                      .at = {1560, 840, 1160, 300},
                                      .tip = "Enter Loan Number for Pelmark",
                                      .maxLength = 8})) {
    panel_.add<Label>({.name = "lblLoanNbr", .at = {captionLeft, 840, 1200, 300}, .text = "Loan Number"});
    addAccept({.name = "cmdPKExpt", .text = "&EXPORT", .tip = "Export To Pelmark"})
        .onClick("MISC - PK EXPORT CMD", [this] { cmdPKExpt_Click(); });
    addExitButton(LoanButtons, exitTip);

    BoxScheme::takeKeys(txtLoanNbr, "frmMISC - txt LOAN", FieldCode::Code);
}

void LoanExportPanel::load() {
    txtLoanNbr.setText(KSFlags.deal.Sale1.StkNbr);
}

void LoanExportPanel::cmdPKExpt_Click() {
    if (isBlank(txtLoanNbr.text())) {
        showMessage({"CAN'T EXPORT WITHOUT A LOAN NUMBER"});
        txtLoanNbr.setFocus();
        // A box full of blanks takes typing only at its start.
        txtLoanNbr.select(0);
        return;
    }
    closeAfter([this] {
        if (!addLoan(KSFlags.deal, txtLoanNbr.text()))
            showMessage({"Duplicate Loan #'s not allowed.\r\rDeal not exported!"});
    });
}

}  // namespace office::kesta
