#include "veq/exchange/stock_import.h"

#include "common/dates.h"
#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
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

void readPosted(ItemReader& file, Row& vehicle) {
    for (const Field& field : std::span(vehicle.table().fields()).first(postedItemCount)) {
        const std::string item = file.text();
        if (!isBookkeeping(field.name)) store(vehicle, field.name, item);
    }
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
        if (const auto& failure = failures_.lastFailure()) messages_.push_back(errorMessage("IMPORT VEQ", *failure));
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

    void fromPostFile(std::string_view path) {
        auto file = ItemReader::open(path);
        SkippedSteps unsaved;
        const auto more = [&] { return !file.onlyBlankLinesLeft(); };
        writeInBatches(inventory_, more, [&] {
            progress_(++done_, 0);
            // A vehicle that is cut short is saved with what there is of it.
            Row vehicle = emptyVehicle();
            failures_.attempt([&] { readPosted(file, vehicle); });
            unsaved.attempt([&] { addPosted(vehicle); });
        });
        unsaved.raiseLastFailure();
        deleteFile(path);
    }

    /// A stock number that is there already is reported, but is no reason to keep the file.
    void addPosted(const Row& vehicle) {
        if (failures_.attempt([&] { inventory_.insert(vehicle); })) return;
        if (!failures_.lastFailure()->is(ErrorCode::DuplicateKey)) failures_.raiseLastFailure();
    }

    Database& inventory_;
    const Progress& progress_;
    std::size_t done_ = 0;
    SkippedSteps failures_;
    Messages messages_;
};

}  // namespace

std::optional<ImportFile> findImportFile() {
    const ImportFile candidates[] = {
        {".\\VEQ.PST"},
        {oldFormatPath(OldFormat::Web), OldFormat::Web},
        {oldFormatPath(OldFormat::Desk), OldFormat::Desk},
    };
    for (const ImportFile& file : candidates) {
        if (ExistFile(file.path)) return file;
    }
    return std::nullopt;
}

Messages ImportVeq(Database& inventory, const ImportFile& file, const Progress& progress) {
    return Import(inventory, progress).from(file);
}

}  // namespace office::veq
