#include "kesta/storage/windows/recall.h"

#include "kesta/recap/recap_calc.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

PlanCaptions captionsOf(const PlanPickers& pickers) {
    return {pickers.life.text(), pickers.ah.text()};
}

void show(const PlanCaptions& captions, PlanPickers& pickers) {
    pickers.life.setText(captions.life);
    pickers.ah.setText(captions.ah);
}

void fillWorksheet(frmKesta& desk, const StoredDeal& stored) {
    KSFlags.deal = stored.deal;
    show(stored.retailPlans, desk.retail.plans);
    show(stored.leasePlans, desk.lease.plans);
    for (const auto& [index, box] : desk.carInsurance.txtCarIns) box.setText(stored.txtCarIns.at(index));
    desk.showDeal(stored.checks);
}

void turnTo(Deal& deal, bool lease) {
    deal.LseMode = lease;
    deal.FinMode = !lease;
}

/// A file holds what was typed, not what follows from it. The engine prices the side that the deal is on.
void priceBothSides(frmKesta& desk) {
    Deal& deal = KSFlags.deal;
    const bool isLease = deal.LseMode;
    Messages messages;
    for (const bool lease : {true, false}) {
        turnTo(deal, lease);
        desk.recalculate();
        (lease ? LseRecapCalc : RecapCalc)(deal, KSFlags.settings, desk.checks(), messages);
    }
    turnTo(deal, isLease);

    const DealSide& side = activeSide(deal);
    deal.RunDate = deal.*side.DealDate;
    chooseServiceTerms(deal.*side.SrvTerms, deal, side);
    showMessages(messages);
}

}  // namespace

StoredDeal dealOnWorksheet() {
    const frmKesta& desk = worksheet();
    StoredDeal open{KSFlags.deal, desk.checks(), captionsOf(desk.retail.plans), captionsOf(desk.lease.plans)};
    for (const auto& [index, box] : desk.carInsurance.txtCarIns) open.txtCarIns.at(index) = box.text();
    return open;
}

bool storeAtOnce(StoreClaim& claim) {
    const Hourglass hourglass;
    frmKesta& desk = worksheet();
    trapped("S/R - BUILD FILE", buildIndexUnlessThere);
    bool isStored = false;
    trapped(storeTitle, [&] {
        Messages messages;
        const std::optional<Deal> stored = storeDeal(dealOnWorksheet(), storedAtOnce(KSFlags.deal), claim, messages);
        desk.takeFile(claim.ownFile());
        if (stored) KSFlags.deal = *stored;
        isStored = stored.has_value();
        showMessages(messages);
    });
    // The deal may have a new stock number and status.
    desk.showHeadings();
    desk.sale.showVehicle(1);
    return isStored;
}

bool storeNumberedDeal(StoreClaim& claim) {
    return isBlank(KSFlags.deal.Sale1.StkNbr) || storeAtOnce(claim);
}

bool RecallDeal(std::string_view path) {
    Messages messages;
    StoredDeal stored;
    KeptFile file;
    const auto failure = failureOf([&] {
        file = keepFile(path);
        stored = recalledDeal(file, dealOnWorksheet(), KSFlags.settings, messages);
    });
    if (failure) messages.push_back(errorMessage(recallTitle, *failure));
    // ErrNum tells of errors in the deal's figures, which these are not.
    for (const Message& message : messages) showMessage({message.text, message.title, message.icon});
    if (failure) return false;

    fillWorksheet(worksheet(), stored);
    worksheet().takeFile(std::move(file));
    priceBothSides(worksheet());
    return true;
}

}  // namespace office::kesta
