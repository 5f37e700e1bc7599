#include "veq/exchange/stock_export.h"

#include "platform/files/file_system.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "veq/exchange/command_lock.h"
#include "veq/exchange/record_layout.h"
#include "veq/exchange/vehicle_rows.h"

namespace office::veq {
namespace {

void forEachVehicle(const Database& inventory, const Progress& progress, const std::function<void(const Row&)>& visit) {
    Selection selection;
    for (const Column& column : exportedColumns()) selection.fields.push_back(column.field);
    const std::size_t total = inventory.count();
    std::size_t done = 0;
    inventory.forEachRow(selection, [&](const Row& vehicle) {
        progress(++done, total);
        visit(vehicle);
    });
}

std::string exportedText(const Row& vehicle, const Column& column) {
    const std::string text = vehicle.text(column.field);
    return column.form == Form::Amount ? amountText(text) : text;
}

std::string textLine(const Row& vehicle) {
    std::vector<std::string> values;
    for (const Column& column : exportedColumns()) values.push_back('"' + exportedText(vehicle, column) + '"');
    return join(values, ",") + lineEnd;
}

std::string withoutCentury(const std::string& text, Form form) {
    switch (form) {
        case Form::Year: return right(text, 2);
        case Form::LicenseDate:
        case Form::StockDate: return left(text, 6) + right(text, 2);
        default: return text;
    }
}

std::string dataRecord(const Row& vehicle) {
    std::string record;
    for (const Column& column : exportedColumns())
        record += alignLeft(withoutCentury(exportedText(vehicle, column), column.form), column.width);
    record.resize(recordLength(OldFormat::Desk) - std::string_view(lineEnd).size(), '\0');
    return record + lineEnd;
}

std::string indexRecord(const Row& vehicle, std::size_t number) {
    return alignLeft(vehicle.text("StkNbr"), 8) + alignLeft(std::to_string(number), 6) + lineEnd;
}

}  // namespace

void exportAsText(const Database& inventory, const Progress& progress) {
    std::string lines;
    forEachVehicle(inventory, progress, [&](const Row& vehicle) {
        if (!isBlank(vehicle.text("StkNbr"))) lines += textLine(vehicle);
    });
    replaceFile(textExportFile, lines);
}

void exportInOldFormat(const Database& inventory, const Progress& progress) {
    const CommandLock exporting(oldFormatPath(OldFormat::Desk),
                                "ANOTHER USER IS EXPORTING TO KS, SO NOTHING WAS WRITTEN.\r"
                                "TRY AGAIN ONCE THAT EXPORT HAS ENDED.");
    std::string data;
    std::string index;
    std::size_t count = 0;
    forEachVehicle(inventory, progress, [&](const Row& vehicle) {
        if (isBlank(vehicle.text("Year"))) return;
        data += dataRecord(vehicle);
        index += indexRecord(vehicle, ++count);
    });

    // The old index would lead to other vehicles beside the new data, so it goes before the data is replaced, and
    // the new one is written after.
    replaceFileDroppingFirst(oldFormatPath(OldFormat::Desk), data, oldFormatIndexPath());
    replaceFile(oldFormatIndexPath(), index);
}

}  // namespace office::veq
