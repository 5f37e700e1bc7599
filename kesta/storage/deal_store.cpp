#include "kesta/storage/deal_store.h"

#include <algorithm>

#include "kesta/calc/entries.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/pending_index.h"
#include "platform/files/file_system.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

void removeOtherStatuses(const DealName& name, Messages& messages) {
    for (const DealStatus status : statuses) {
        const DealName other = name.with(status);
        if (status == name.status || !other.exists()) continue;
        if (const auto failure = failureOf([&] { deleteFile(other.path()); }))
            messages.push_back(errorMessage(storeTitle, *failure));
    }
}

/// GAP is priced on the extras tab, beside the figures of the deal screens.
std::vector<TakenOutFigure> dropWhatIsNotOffered(Deal& deal, const Settings& settings) {
    std::vector<TakenOutFigure> takenOut = takeOutWhatIsNotOffered(deal, settings);
    if (settings.OptGAP) return takenOut;
    for (const auto& [price, name] : {std::pair(&Deal::GAPAmt, "GAP INS."), {&Deal::LseGAPAmt, "LEASE GAP INS."}}) {
        if (deal.*price != Currency()) takenOut.push_back({name, Format(deal.*price, moneyPicture)});
        deal.*price = Currency();
    }
    return takenOut;
}

/// A deal never changes unseen.
Message takenOutNotice(const std::vector<TakenOutFigure>& takenOut) {
    std::string text = "FIGURES NOT OFFERED IN THE CONFIGURATION\rWERE TAKEN OUT OF THIS DEAL:\r";
    for (const auto& [name, shown] : takenOut) text += "\r" + std::string(name) + ": " + shown;
    return {text};
}

/// The retail cost lines keep the office's titles; the lease's come with the deal.
void prepareRecaps(Deal& deal, const Deal& open) {
    for (int line = 1; line <= costLineCount; ++line)
        deal.Recap.CostLines[line].Title = open.Recap.CostLines[line].Title;
    for (RecapFigures* recap : {&deal.Recap, &deal.LseRecap}) {
        if (isBlank(recap->CalcFlags)) recap->CalcFlags = RecapFigures().CalcFlags;
    }
}

}  // namespace

Deal storeDeal(StoredDeal stored, const DealName& name, Messages& messages) {
    stored = readyToStore(std::move(stored), name);
    writeDeal(stored, name, messages);
    UpdatePending(stored.deal, messages);
    return stored.deal;
}

StoredDeal readyToStore(StoredDeal stored, const DealName& name) {
    if (!name.isValid()) {
        // A stock number too long for a file name would be too wide for the message as well.
        constexpr std::size_t shownLength = 30;
        const std::string& number = name.stockNumber;
        const std::string shown = number.size() > shownLength ? left(number, shownLength) + "..." : number;
        throw RuntimeError(ErrorCode::PathAccess, "no file can be named by the stock number \"" + shown + "\"");
    }

    Deal& deal = stored.deal;
    if (trimRight(deal.Sale1.StkNbr) != name.stockNumber) deal.Sale1.StkNbr = name.stockNumber;
    deal.DealStat = deal.LseDealStat = letterOf(name.status);
    // The balloon's level-life box has no item of its own.
    deal.FormsNote = stored.checks.chkBlnLvl ? "1" : "0";
    return stored;
}

void writeDeal(const StoredDeal& stored, const DealName& name, Messages& messages) {
    writeDealFile(name.path(), stored);
    removeOtherStatuses(name, messages);
}

DealName storedAtOnce(const Deal& deal) {
    // The store window shows a letter that it does not know as working.
    DealStatus status = DealStatus::Working;
    for (const DealStatus known : statuses) {
        if (deal.DealStat == letterOf(known)) status = known;
    }
    return DealName::typed(dealFolder, deal.Sale1.StkNbr, status).with(status);
}

bool replacesAnotherDeal(const DealName& name, std::string_view ownFile) {
    return std::ranges::any_of(statuses, [&](DealStatus status) {
        const DealName file = name.with(status);
        return file.exists() && !namesFile(ownFile, file.path());
    });
}

StoredDeal recalledDeal(std::string_view path, const StoredDeal& open, const Settings& settings, Messages& messages) {
    StoredDeal stored = readDealFile(path, messages);
    Deal& deal = stored.deal;
    // A change of status renames the file without rewriting it, so the name is right where the two differ.
    deal.DealStat = deal.LseDealStat = upper(right(path, 1));
    deal.RunDate = open.deal.RunDate;
    stored.checks.chkBlnLvl = isBlank(deal.FormsNote) ? open.checks.chkBlnLvl : Val(deal.FormsNote) != 0;
    const std::vector<TakenOutFigure> takenOut = dropWhatIsNotOffered(deal, settings);
    if (!takenOut.empty()) messages.push_back(takenOutNotice(takenOut));
    prepareRecaps(deal, open.deal);
    return stored;
}

void deleteDeal(const DealName& name) {
    if (!name.isValid()) throw RuntimeError(ErrorCode::FileNotFound, name.path());
    deleteFile(name.path());
    removePending({name.stockNumber});
}

void deleteDealsBefore(Date cutoff, std::string_view folder, const std::vector<std::string>& fileNames,
                       const std::function<void(int)>& onProgress) {
    SkippedSteps steps;
    std::vector<std::string> deleted;
    for (int count = 0; const std::string& fileName : fileNames) {
        onProgress(++count);
        const auto name = DealName::ofFile(folder, fileName);
        if (!name) continue;
        steps.attempt([&] {
            const std::string path = name->folder + fileName;
            if (fileDate(path) >= cutoff) return;
            deleteFile(path);
            deleted.push_back(name->stockNumber);
        });
    }
    steps.attempt([&] { removePending(deleted); });
    steps.raiseLastFailure();
}

}  // namespace office::kesta
