#include "kesta/storage/pending_index.h"

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "platform/database/database.h"
#include "platform/files/file_system.h"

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

void readRow(const std::string& path, std::vector<Row>& rows, Messages& messages) {
    const auto failure = failureOf([&] {
        // The index needs only names; a damaged figure is reported when the deal is recalled.
        Messages damage;
        const Deal deal = readDealFile(path, damage).deal;
        if (isBlank(deal.By.LName)) return;
        if (auto row = rowOf(deal, messages)) rows.push_back(std::move(*row));
    });
    if (failure) messages.push_back(errorMessage(recallTitle, *failure));
}

void fill(const std::string& path, const std::vector<Row>& rows, Messages& messages) {
    Database index(path, pendingTable());
    index.batch([&] {
        for (const Row& row : rows) {
            const auto failure = failureOf([&] { put(index, row); });
            if (!failure) continue;
            if (!failure->is(ErrorCode::ValueRefused)) throw RuntimeError(*failure);
            Message refusal = errorMessage(updateTitle, *failure);
            refusal.text += "\r\rSTOCK #: " + row.text("StkNbr");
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
    std::vector<Row> rows;
    for (const std::string& fileName : listFiles(dealFolder, patternOf(DealStatus::Working))) {
        onReading(fileName);
        readRow(dealFolder + fileName, rows, messages);
    }

    // The lock also keeps a second desk's rebuild away from the draft.
    const SoleAccess index(pendingIndexPath());
    const std::string draft = std::string(dealFolder) + draftName;
    try {
        discard(draft);
        BuildFile(draft);
        fill(draft, rows, messages);
        index.replaceWith(draft);
    } catch (...) {
        failureOf([&] { discard(draft); });
        throw;
    }
}

}  // namespace office::kesta
