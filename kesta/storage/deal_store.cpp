#include "kesta/storage/deal_store.h"

#include <algorithm>

#include "kesta/calc/entries.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/pending_index.h"
#include "platform/files/file_system.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

/// Only a file that the user let go, or the desk's own, goes.
void removeOtherStatuses(const DealName& name, const StoreClaim& claim, Messages& messages) {
    for (const DealStatus status : statuses) {
        const DealName other = name.with(status);
        if (status == name.status || !other.exists() || !claim.mayGo(other.path())) continue;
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

/// Whose deal the file holds, and how far it has come.
std::string descriptionOf(const KeptFile& file) {
    constexpr std::pair<char, const char*> statusWords[] = {{'W', "WORKING"}, {'R', "RECAPPED"}, {'F', "FINALIZED"}};
    std::string status = "STATUS UNKNOWN";
    for (const auto& [letter, word] : statusWords) {
        if (upper(right(file.path, 1)) == std::string(1, letter)) status = word;
    }
    Messages damage;
    StoredDeal held;
    if (file.unreadable || failureOf([&] { held = readDeal(file, damage); }))
        return "BUYER UNKNOWN: THE FILE CANNOT BE READ, " + status;
    const std::string buyer = trimLeft(trimRight(held.deal.By.FirstMI) + " " + trimRight(held.deal.By.LName));
    return "BUYER: " + (isBlank(buyer) ? std::string("NONE") : buyer) + ", " + status;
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

std::optional<Deal> storeDeal(StoredDeal stored, const DealName& name, StoreClaim& claim, Messages& messages) {
    stored = readyToStore(std::move(stored), name);
    if (!claim.mayReplaceOthers(name)) return std::nullopt;
    writeDeal(stored, name, claim, messages);
    if (isIndexedFolder(name.folder)) UpdatePending(stored.deal, messages);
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

void writeDeal(const StoredDeal& stored, const DealName& name, StoreClaim& claim, Messages& messages) {
    KeptFile written = writeDealFile(name.path(), stored);
    removeOtherStatuses(name, claim, messages);
    claim.take(std::move(written));
}

DealName storedAtOnce(const Deal& deal) {
    // The store window shows a letter that it does not know as working.
    DealStatus status = DealStatus::Working;
    for (const DealStatus known : statuses) {
        if (deal.DealStat == letterOf(known)) status = known;
    }
    return DealName::typed(dealFolder, deal.Sale1.StkNbr, status).with(status);
}

std::vector<KeptFile> anotherDealsFiles(const DealName& name, const std::vector<KeptFile>& mayGo) {
    std::vector<KeptFile> others;
    for (const DealStatus status : statuses) {
        const std::string path = name.with(status).path();
        if (!name.with(status).exists()) continue;
        if (std::ranges::any_of(mayGo, [&](const KeptFile& kept) { return isStillAsKept(kept, path); })) continue;
        // One that cannot be read is another deal's all the same, and is let go only while it still cannot be read.
        others.push_back(keepFileAsFound(path));
    }
    return others;
}

Message anotherDealQuestion(const DealName& name, const std::vector<KeptFile>& files, bool logged) {
    std::string text = "STOCK # " + name.stockNumber + " HOLDS ANOTHER DEAL:\r";
    for (const KeptFile& file : files) text += "\r" + file.path + "\r" + descriptionOf(file) + "\r";
    if (logged) text += "\rTHE F&I LOG HAS A DEAL UNDER THIS STOCK #.\r";
    text += "\rREPLACE THAT DEAL WITH THIS ONE?";
    return {text, {}, Icon::Exclamation};
}

StoredDeal recalledDeal(const KeptFile& file, const StoredDeal& open, const Settings& settings, Messages& messages) {
    StoredDeal stored = readDeal(file, messages);
    const std::string_view path = file.path;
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
    if (isIndexedFolder(name.folder)) removePending({name.stockNumber});
}

bool deleteDealAsShown(const DealName& name, const KeptFile& shown) {
    if (name.exists() && !isStillAsKept(shown, name.path())) return false;
    deleteDeal(name);
    return true;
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
    if (isIndexedFolder(folder)) steps.attempt([&] { removePending(deleted); });
    steps.raiseLastFailure();
}

}  // namespace office::kesta
