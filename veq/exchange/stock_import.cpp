#include "veq/exchange/stock_import.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/dates.h"
#include "common/post_file.h"
#include "platform/files/claimed_file.h"
#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "veq/exchange/vehicle_rows.h"
#include "veq/records/costs.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

/// They are the table's first fields, in its order.
constexpr std::size_t postedItemCount = 141;

/// Account numbers and posting marks belong to the books of the office that made the file.
bool isBookkeeping(std::string_view field) {
    return field.starts_with("OA") || field.starts_with("CAcct") || field.starts_with("CPost");
}

/// All that a file can hold is empty; the book value is Null.
const Row& emptyVehicle() {
    static const Row empty = [] {
        Row vehicle(inventoryTable());
        for (std::size_t position = 0; position < postedItemCount; ++position) vehicle.set(position, "");
        return vehicle;
    }();
    return empty;
}

/// The vehicle's failure, named by the stock number that the file gives it.
RuntimeError vehicleError(const Row& vehicle, int number, std::string_view failure) {
    const std::string stockNumber = trimRight(before(vehicle.text("StkNbr"), std::string_view("\0", 1)));
    const std::string name = stockNumber.empty() ? "Vehicle without a stock number" : "Vehicle " + stockNumber;
    return {number, name + ": " + std::string(failure)};
}

/// What keeps the inventory from holding the item as the file gives it.
std::string faultOf(const Field& field, std::string_view item) {
    if (contains(item, std::string_view("\0", 1))) return field.name + " holds character 0";
    if (field.type == FieldType::Text && field.size > 0 && item.size() > field.size)
        return field.name + " takes at most " + std::to_string(field.size) + " characters";
    return "";
}

/// One vehicle's items, every one as it stands or none: a vehicle that the file cuts short, or that has an item the
/// inventory would have to cut, raises once its items are read.
Row readPosted(ItemReader& file, std::string_view fileName) {
    Row vehicle = emptyVehicle();
    std::string fault;
    for (const Field& field : std::span(vehicle.table().fields()).first(postedItemCount)) {
        std::string item;
        if (const auto cut = failureOf([&] { item = file.text(); }))
            throw vehicleError(vehicle, cut->number(), std::string(fileName) + " ends inside it");
        if (isBookkeeping(field.name)) continue;
        if (fault.empty()) fault = faultOf(field, item);
        vehicle.set(field.name, item);
    }
    if (!fault.empty()) throw vehicleError(vehicle, static_cast<int>(ErrorCode::ValueRefused), fault);
    return vehicle;
}

std::string storedText(std::string_view text, Form form, Messages& badDates) {
    switch (form) {
        case Form::Year: return fixYear(text);
        case Form::StockDate: return contains(text, "/") ? FixDate(text, Program::Veq, badDates) : "";
        case Form::Amount: return amountText(text);
        default: return std::string(text);
    }
}

Row readOldFormat(std::string_view record, OldFormat format, Messages& badDates) {
    Row vehicle = emptyVehicle();
    for (const Column& column : allColumns()) {
        const std::size_t width = widthIn(format, column);
        store(vehicle, column.field, storedText(record.substr(0, width), column.form, badDates));
        record.remove_prefix(width);
    }
    if (format == OldFormat::Web) vehicle.set("Desc3", "EXPORT TO WEB  ");
    vehicle.set("OrigDate", vehicle["DateIn"]).set("OrigAmt", vehicle["Invoice"]).set("FullWhsl", "0.00");
    return vehicle.set("CostDiff", costDifference(vehicle.text("FullWhsl"), vehicle.text("Invoice")));
}

class Import {
public:
    Import(Database& inventory, const Progress& progress) : inventory_(inventory), progress_(progress) {}

    Messages from(const ImportFile& file) {
        failures_.attempt([&] { file.format ? fromOldFormat(file.path, *file.format) : fromPostFile(file.path); });
        const auto& failure = failures_.lastFailure();
        if (failure || !keptNote_.empty()) {
            Message message = failure ? errorMessage("IMPORT VEQ", *failure) : Message{"", "IMPORT VEQ"};
            message.text += (failure && !keptNote_.empty() ? "\r\r" : "") + keptNote_;
            messages_.push_back(message);
        }
        return messages_;
    }

private:
    void fromOldFormat(std::string_view path, OldFormat format) {
        const RecordFile file(path, recordLength(format), RecordFile::Access::Read);
        const std::size_t total = file.count();
        const auto more = [&] { return done_ < total; };
        writeInBatches(inventory_, more, [&] {
            progress_(++done_, total);
            failures_.attempt([&] { addIfNew(file.read(done_), format); });
        });
    }

    void addIfNew(std::string_view record, OldFormat format) {
        Messages badDates;
        const Row vehicle = readOldFormat(record, format, badDates);
        const std::string stockNumber = trimRight(vehicle.text("StkNbr"));
        const bool markedDeleted = stockNumber == "*";
        if (markedDeleted || inventory_.count(withStockNumber(stockNumber)) > 0) return;

        messages_.insert(messages_.end(), badDates.begin(), badDates.end());
        inventory_.insert(vehicle);
    }

    /// The file goes only once every vehicle in it is stored; until then it is kept for another try. Only a committed
    /// batch counts, since a failed one leaves none of its vehicles.
    void fromPostFile(const std::string& path) {
        keptNote_ = importPostFile(path, "VEHICLE", [&](ItemReader& file) {
            const std::string fileName = fileNameOf(path);
            std::size_t stored = 0;
            std::size_t storedInBatch = 0;
            const auto more = [&] { return !file.onlyBlankLinesLeft(); };
            const auto addNext = [&] {
                progress_(++done_, 0);
                if (failures_.attempt([&] { addPosted(readPosted(file, fileName)); })) ++storedInBatch;
            };
            failures_.attempt(
                [&] { writeInBatches(inventory_, more, addNext, [&] { stored += std::exchange(storedInBatch, 0); }); });
            // A failure that ended the batches leaves the rest unread, and unstored.
            for (; more(); ++done_) std::ignore = failureOf([&] { readPosted(file, fileName); });
            return done_ - stored;
        });
    }

    /// A vehicle that is there already as the file gives it was stored by an import that was cut short.
    void addPosted(const Row& vehicle) {
        const auto failure = failureOf([&] { inventory_.insert(vehicle); });
        if (!failure || (failure->is(ErrorCode::DuplicateKey) && isStored(vehicle))) return;
        throw vehicleError(vehicle, failure->number(), failure->description());
    }

    bool isStored(const Row& vehicle) {
        bool stored = false;
        failures_.attempt([&] { stored = inventory_.find(withStockNumber(vehicle.text("StkNbr"))) == vehicle; });
        return stored;
    }

    Database& inventory_;
    const Progress& progress_;
    std::size_t done_ = 0;
    SkippedSteps failures_;
    Messages messages_;
    std::string keptNote_;
};

}  // namespace

std::optional<ImportFile> findImportFile() {
    const ImportFile candidates[] = {
        {".\\VEQ.PST"},
        {oldFormatPath(OldFormat::Web), OldFormat::Web},
        {oldFormatPath(OldFormat::Desk), OldFormat::Desk},
    };
    giveBackAbandonedClaims(candidates[0].path);
    for (const ImportFile& file : candidates) {
        if (ExistFile(file.path)) return file;
    }
    return std::nullopt;
}

Messages ImportVeq(Database& inventory, const ImportFile& file, const Progress& progress) {
    return Import(inventory, progress).from(file);
}

}  // namespace office::veq
