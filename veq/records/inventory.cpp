#include "veq/records/inventory.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "veq/records/costs.h"

namespace office::veq {
namespace {

Field text(std::string name, std::size_t size, EmptyText empty = EmptyText::Allowed) {
    return {std::move(name), FieldType::Text, size, empty};
}

Field memo(std::string name, std::size_t size) {
    return {std::move(name), FieldType::Memo, size};
}

std::vector<Field> vehicleFields() {
    // clang-format off
    return {
        text("Status", 1), text("StkNbr", 8, EmptyText::Refused), text("Year", 4), text("Make", 10), text("Model", 8),
        text("Body", 7), text("Color", 10), text("NoCyl", 2), text("Odom", 8), text("SerialNo", 18),
        text("License", 8), text("LicST", 2), text("LicExp", 10), text("Price", 10), text("Invoice", 10),
        memo("Discription", 512), text("COMMENT", 30), text("DateIn", 10), text("CoachNbr", 18),

        text("PurFrom", 20), text("IgnKey", 6), text("DckKey", 6), text("StickerPr", 10), text("MarkUp", 10),
        text("Desc1", 15), text("Desc2", 15), text("Desc3", 15), text("Desc4", 15), memo("Add1", 270),
        text("Engine", 15), text("Trans", 15), text("Air", 3), text("Trim", 8),
        text("Desc5", 15), text("Desc6", 15), text("Desc7", 15), text("Desc8", 15), text("Desc9", 15),
        text("Desc10", 15), memo("Add2", 270),

        text("OrigDate", 10), text("OrigAmt", 12), text("OAAcct1", 6), text("OAAcct2", 6), text("OAPost", 1),
    };
    // clang-format on
}

std::vector<Field> costLineFields(int line) {
    const CostFields names = costFields(line);
    return {text(names.date, 10),        text(names.description, 30),  text(names.amount, 10),
            text(names.firstAccount, 6), text(names.secondAccount, 6), text(names.postingMark, 1)};
}

/// The last two fields, which the oldest files lack.
std::vector<Field> wholesaleFields(EmptyText empty) {
    return {text("FullWhsl", 12, empty), {"CostDiff", FieldType::Money}};
}

std::vector<Field> allFields() {
    std::vector<Field> fields = vehicleFields();
    const auto append = [&](const std::vector<Field>& more) { fields.insert(fields.end(), more.begin(), more.end()); };
    for (int line = 1; line <= costLineCount; ++line) append(costLineFields(line));
    append(wholesaleFields(EmptyText::Allowed));
    return fields;
}

void workOutFigures(Row& vehicle) {
    VehicleCosts costs{
        .OrigAmt = vehicle.text("OrigAmt"), .Invoice = vehicle.text("Invoice"), .FullWhsl = vehicle.text("FullWhsl")};
    for (int line = 1; line <= costLineCount; ++line)
        costs.lines.push_back({.amount = vehicle.text(costFields(line).amount)});
    costs = rolledUp(costs);
    // Null stays Null where there is nothing to work out.
    if (costs.Invoice != vehicle.text("Invoice")) vehicle.set("Invoice", costs.Invoice);
    if (!isBlank(costs.FullWhsl)) vehicle.set("CostDiff", costDifference(costs.FullWhsl, costs.Invoice));
}

std::vector<std::string> figureInputs() {
    std::vector<std::string> inputs = {"OrigAmt", "FullWhsl"};
    for (int line = 1; line <= costLineCount; ++line) inputs.push_back(costFields(line).amount);
    return inputs;
}

}  // namespace

CostFields costFields(int line) {
    const std::string number = std::to_string(line);
    return {"CostDate" + number, "CostDesc" + number, "CostAmt" + number,
            "CAcctA" + number,   "CAcctB" + number,   "CPost" + number};
}

const Table& inventoryTable() {
    static const Table table("Inventory", allFields(), {{"StkNbr", IndexKind::Primary}},
                             OwnLayouts{.addedLater = {"FullWhsl", "CostDiff"}});
    return table;
}

const Derivation& workedOutFigures() {
    static const Derivation figures{{"Invoice", "CostDiff"}, figureInputs(), workOutFigures};
    return figures;
}

void CreateVeqDb(std::string_view path) {
    createDatabase(path, inventoryTable());
}

void CheckDbSchema() {
    failureOf([] {
        Database inventory = openInventory();
        if (!inventory.recreateIfEmpty()) inventory.addMissingFields(wholesaleFields(EmptyText::Refused));
    });
}

}  // namespace office::veq
