#include "kesta/storage/windows/recall.h"

#include "kesta/posting/log_export.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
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

bool agreesToOverwrite() {
    return ask({"OVER-WRITE EXISTING DEAL"}, Buttons::YesNo) == Answer::Yes;
}

bool mayStoreAtOnce(const DealName& name, std::vector<KeptFile>& letGo) {
    const std::vector<KeptFile> others = anotherDealsFiles(name, filesThatMayGo(letGo));
    if (others.empty()) return true;
    bool logged = false;
    // A log that cannot be read says nothing of the deal.
    failureOf([&] { logged = isLogged(name.stockNumber); });
    if (ask(anotherDealQuestion(name, others, logged), Buttons::YesNo, Answer::No) != Answer::Yes) return false;
    letGo.insert(letGo.end(), others.begin(), others.end());
    return true;
}

std::vector<KeptFile> filesThatMayGo(const std::vector<KeptFile>& letGo) {
    std::vector<KeptFile> files = letGo;
    files.push_back(worksheet().ownFile());
    return files;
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
