#include "veq/exchange/book_values.h"

#include <algorithm>

#include "common/dates.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/error.h"
#include "platform/runtime/picture.h"
#include "veq/exchange/vehicle_rows.h"
#include "veq/records/costs.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

using Columns = std::vector<std::string>;

/// Columns are counted from 1, as in a spreadsheet.
constexpr std::size_t wholesaleColumn = 23;
constexpr std::size_t firstOptionColumn = 32;
constexpr std::size_t columnsPerOption = 3;

std::string asItStands(std::string_view text) {
    return std::string(text);
}

std::string inCapitals(std::string_view text) {
    return upper(text);
}

std::string date(std::string_view text) {
    return formatDate(text, datePicture);
}

std::string year(std::string_view text) {
    const std::string digits = trim(text);
    const bool complete = digits.size() == 4 && std::ranges::all_of(digits, isDigit);
    return fixYear(complete ? digits : right(digits, 2));
}

/// "Pickup F150 Super Cab" is the model F150 with the body CAB.
std::string model(std::string_view text) {
    const std::string name = upper(text.substr(0, text.rfind(' ')));
    return before(name.starts_with("PICKUP ") ? after(name, " ") : name, " ");
}

std::string body(std::string_view text) {
    return contains(text, " ") ? upper(text.substr(text.rfind(' ') + 1)) : blanks(7);
}

/// "V8 5.7 Liter" is 8 cylinders and the engine "5.7 Liter".
std::string cylinders(std::string_view text) {
    return Format(Val(before(text.substr(text.starts_with('V') ? 1 : 0), " ")), "##");
}

std::string engine(std::string_view text) {
    if (isBlank(text)) return "";
    if (!contains(text, " ")) throw RuntimeError(ErrorCode::InvalidArgument, "the engine " + std::string(text));
    return after(text, " ");
}

constexpr struct {
    std::size_t column;
    const char* field;
    std::string (*convert)(std::string_view);
} sources[] = {
    {1, "StkNbr", inCapitals},
    {2, "DateIn", date},
    {2, "OrigDate", date},
    {3, "Year", year},
    {4, "Make", inCapitals},
    {5, "Model", model},
    {5, "Body", body},
    {6, "NoCyl", cylinders},
    {6, "Engine", engine},
    {7, "Trans", inCapitals},
    {8, "Color", inCapitals},
    {10, "Odom", asItStands},
    {11, "SerialNo", asItStands},
    {12, "License", inCapitals},
    {14, "Price", amountText},
    {15, "Invoice", amountText},
    {15, "OrigAmt", amountText},
    {wholesaleColumn, "FullWhsl", amountText},
};

/// The line's last column is never an option.
std::string options(const Columns& columns) {
    std::string names;
    for (std::size_t column = firstOptionColumn; column < columns.size(); column += columnsPerOption)
        names += (names.empty() ? "" : ", ") + columns[column - 1];
    return names;
}

Row readVehicle(std::string_view line) {
    const Columns columns = split(line, ',');
    if (columns.size() < wholesaleColumn) throw RuntimeError(ErrorCode::InvalidArgument, "too few columns");

    Row vehicle(inventoryTable());
    vehicle.set("Status", "U").set("COMMENT", "");
    for (const auto& [column, field, convert] : sources) store(vehicle, field, convert(columns[column - 1]));
    store(vehicle, "Discription", options(columns));
    return vehicle;
}

Row valuedAt(Row vehicle, const std::string& fullWhsl) {
    return vehicle.set("FullWhsl", fullWhsl).set("CostDiff", costDifference(fullWhsl, vehicle.text("Invoice")));
}

void save(Database& inventory, const Row& vehicle) {
    const std::string fullWhsl = vehicle.text("FullWhsl");
    if (const auto stored = inventory.find(withStockNumber(vehicle.text("StkNbr")))) {
        inventory.update(*stored, valuedAt(*stored, fullWhsl));
    } else {
        inventory.insert(valuedAt(vehicle, fullWhsl));
    }
}

RuntimeError inLine(std::size_t number, const RuntimeError& error) {
    const std::string place = "line " + std::to_string(number) + " of " + std::string(karPowerFile);
    return {error.number(), error.description() + " (" + place + ")"};
}

}  // namespace

void ImportBluebook(Database& inventory, const Progress& progress) {
    auto file = ItemReader::open(karPowerFile);
    std::size_t number = 0;
    const auto more = [&] { return !file.atEnd(); };
    writeInBatches(inventory, more, [&] {
        progress(++number, 0);
        const std::string line = file.line();
        const bool isHeading = number == 1;
        if (isHeading) return;
        if (const auto failure = failureOf([&] { save(inventory, readVehicle(line)); })) throw inLine(number, *failure);
    });
}

}  // namespace office::veq
