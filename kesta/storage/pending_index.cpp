#include "kesta/storage/pending_index.h"

#include <map>

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "platform/database/database.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace office::kesta {
namespace {

constexpr char updateTitle[] = "S/R - UPDATE DB";
constexpr char draftName[] = "PenFile.NEW";

Condition hasStockNumber(std::string_view stockNumber) {
    return {"StkNbr", Is::Equal, stockNumber};
}

std::optional<Row> rowOf(const Deal& deal, Messages& messages) {
    const VehicleSlot& sold = deal.Sale1;
    if (isBlank(deal.By.LName) || isBlank(sold.StkNbr)) {
        messages.push_back({"Can't update Pending File without\rA Buyer Last Name & Stock Number"});
        return std::nullopt;
    }
    return Row(pendingTable())
        .set("StkNbr", trimRight(sold.StkNbr))
        .set("Vehicle", join({sold.Year, sold.Make, sold.Model, sold.Body, sold.SerialNo}, " "))
        .set("ByLName", deal.By.LName)
        .set("ByFirstMI", deal.By.FirstMI);
}

void put(Database& index, const Row& row) {
    if (const auto stored = index.find(hasStockNumber(row.text("StkNbr")))) {
        index.update(*stored, row);
    } else {
        index.insert(row);
    }
}

/// A working deal's file as the rebuild read it, the row that it gives (none for a deal without a buyer) and what
/// was said of it.
struct IndexedDeal {
    KeptFile file;
    std::optional<Row> row;
    Messages messages;
};
using IndexedDeals = std::map<std::string, IndexedDeal, std::less<>>;

IndexedDeal readWorkingDeal(const std::string& path) {
    IndexedDeal read{.file = {path, {}}};
    const auto failure = failureOf([&] {
        read.file = keepFile(path);
        // The index needs only names; a damaged figure is reported when the deal is recalled.
        Messages damage;
        const Deal deal = readDeal(read.file, damage).deal;
        if (!isBlank(deal.By.LName)) read.row = rowOf(deal, read.messages);
    });
    if (failure) read.messages.push_back(errorMessage(recallTitle, *failure));
    return read;
}

/// The working deals now in the deal folder, each read unless `earlier` has it as its file still is.
IndexedDeals readWorkingDeals(const IndexedDeals& earlier, const std::function<void(const std::string&)>& onReading) {
    IndexedDeals deals;
    for (const std::string& fileName : listFiles(dealFolder, patternOf(DealStatus::Working))) {
        const std::string path = dealFolder + fileName;
        const auto known = earlier.find(fileName);
        if (known != earlier.end() && isStillAsKept(known->second.file, path)) {
            deals.insert(*known);
            continue;
        }
        onReading(fileName);
        deals.emplace(fileName, readWorkingDeal(path));
    }
    return deals;
}

void fill(const std::string& path, const IndexedDeals& deals, Messages& messages) {
    Database index(path, pendingTable());
    index.batch([&] {
        for (const auto& entry : deals) {
            const IndexedDeal& deal = entry.second;
            if (!deal.row) continue;
            const auto failure = failureOf([&] { put(index, *deal.row); });
            if (!failure) continue;
            if (!failure->is(ErrorCode::ValueRefused)) throw RuntimeError(*failure);
            Message refusal = errorMessage(updateTitle, *failure);
            refusal.text += "\r\rSTOCK #: " + deal.row->text("StkNbr");
            messages.push_back(refusal);
        }
    });
}

void discard(const std::string& draft) {
    if (ExistFile(draft)) SoleAccess(draft).remove();
}

}  // namespace

std::string pendingIndexPath() {
    return std::string(dealFolder) + pendingIndexName;
}

const Table& pendingTable() {
    static const Table table("DEAL",
                             {{"StkNbr", FieldType::Text, 8, EmptyText::Refused},
                              {"Vehicle", FieldType::Text, 51},
                              {"ByLName", FieldType::Text, 15, EmptyText::Refused},
                              {"ByFirstMI", FieldType::Text, 15}},
                             {{"StkNbr", IndexKind::Primary}, {"ByLName"}});
    return table;
}

bool isIndexedFolder(std::string_view folder) {
    // A folder reached through a link is the deal folder all the same.
    return isSameEntry(folder, dealFolder) ||
           nativePath(fullPath(std::string(folder) + pendingIndexName)) == nativePath(fullPath(pendingIndexPath()));
}

void BuildFile(std::string_view fileName) {
    createDatabase(fileName, pendingTable());
}

void buildIndexUnlessThere() {
    createDatabaseUnlessThere(pendingIndexPath(), pendingTable());
}

void UpdatePending(const Deal& deal, Messages& messages) {
    const auto failure = failureOf([&] {
        const auto row = rowOf(deal, messages);
        if (!row) return;
        Database index(pendingIndexPath(), pendingTable());
        index.batch([&] { put(index, *row); });
    });
    if (failure) messages.push_back(errorMessage(updateTitle, *failure));
}

void removePending(const std::vector<std::string>& stockNumbers) {
    if (stockNumbers.empty() || !ExistFile(pendingIndexPath())) return;
    Database index(pendingIndexPath(), pendingTable());
    index.batch([&] {
        for (const std::string& stockNumber : stockNumbers) index.remove(hasStockNumber(stockNumber));
    });
}

void rebuildPendingIndex(const std::function<void(const std::string&)>& onReading, Messages& messages) {
    // Most files are read before the lock, so that stores need not wait for them all.
    const IndexedDeals readBefore = readWorkingDeals({}, onReading);

    // The lock also keeps a second desk's rebuild away from the draft. Stores wait for it, so the folder as it is now,
    // with what was stored or deleted meanwhile, is the one that the new index describes.
    const SoleAccess index(pendingIndexPath());
    const IndexedDeals deals = readWorkingDeals(readBefore, onReading);
    for (const auto& [fileName, deal] : deals)
        messages.insert(messages.end(), deal.messages.begin(), deal.messages.end());
    const std::string draft = std::string(dealFolder) + draftName;
    try {
        discard(draft);
        BuildFile(draft);
        fill(draft, deals, messages);
        index.replaceWith(draft);
    } catch (...) {
        failureOf([&] { discard(draft); });
        throw;
    }
}

}  // namespace office::kesta
