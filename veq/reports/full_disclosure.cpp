#include "veq/reports/full_disclosure.h"

#include <algorithm>

#include "common/t_null.h"
#include "platform/runtime/text.h"
#include "veq/records/inventory.h"
#include "veq/reports/page_frame.h"

namespace office::veq {
namespace {

constexpr std::string_view reportName = "FULL INVENTORY REPORT";
constexpr int linesBesideCosts = 3;
constexpr std::size_t dateColumn = 3;
constexpr std::size_t costDescriptionColumn = 14;

/// Where a cost line's fields stand in a row.
struct CostPositions {
    std::size_t date;
    std::size_t description;
    std::size_t amount;
};

const std::vector<CostPositions>& costLines() {
    static const std::vector<CostPositions> lines = [] {
        const Table& table = inventoryTable();
        std::vector<CostPositions> all;
        for (int line = 1; line <= costLineCount; ++line) {
            const CostFields names = costFields(line);
            all.push_back(
                {table.positionOf(names.date), table.positionOf(names.description), table.positionOf(names.amount)});
        }
        return all;
    }();
    return lines;
}

std::vector<std::string> disclosedFields() {
    std::vector<std::string> fields = {"StkNbr",   "Year",     "Make",    "Model",  "Body",
                                       "SerialNo", "OrigDate", "OrigAmt", "Invoice"};
    for (int line = 1; line <= costLineCount; ++line) {
        const CostFields names = costFields(line);
        fields.insert(fields.end(), {names.date, names.description, names.amount});
    }
    return fields;
}

/// Whether the cost line carries anything.
bool CostRO(const CostPositions& line, const Row& vehicle) {
    const auto filled = [&vehicle](std::size_t position) { return !isBlank(TNull(vehicle[position])); };
    return filled(line.amount) || filled(line.date) || filled(line.description);
}

void addBlock(PageFrame& frame, Section section, const Row& vehicle) {
    std::vector<CostPositions> costs = costLines();
    std::erase_if(costs, [&vehicle](const CostPositions& line) { return !CostRO(line, vehicle); });

    ColumnWriter& page = frame.entry(section, linesBesideCosts + static_cast<int>(costs.size()));
    page.at(stockNumberColumn, vehicle.text("StkNbr")).at(descriptionColumn);
    for (const char* field : {"Year", "Make", "Model", "Body"}) page.text(vehicle.text(field)).text(" ");
    page.text(" ").line(vehicle.text("SerialNo"));

    page.at(dateColumn, vehicle.text("OrigDate")).text(" ORIGINAL COST");
    page.at(amountColumn, amountOf(vehicle["OrigAmt"])).endLine();
    for (const auto& [date, description, amount] : costs) {
        page.at(dateColumn, TNull(vehicle[date])).at(costDescriptionColumn, TNull(vehicle[description]));
        page.at(amountColumn, amountOf(vehicle[amount])).endLine();
    }
    page.at(costDescriptionColumn, "TOTAL").at(amountColumn, amountOf(vehicle["Invoice"])).endLine();
    frame.spacer();
}

/// On a sheet of its own a demonstrator or rental is titled as new.
Section sectionOfOne(std::string_view status) {
    if (status == "U") return Section::Used;
    return status == "O" ? Section::Other : Section::New;
}

}  // namespace

ReportPages FullList(const Database& inventory, const ReportRequest& request, const Order& order) {
    PageFrame frame(request, reportName, {});
    forEachVehicle(inventory, request, order, disclosedFields(),
                   [&frame](Section section, const Row& vehicle) { addBlock(frame, section, vehicle); });
    return frame.finish();
}

ReportPages fullListOfOne(const Database& inventory, const ReportRequest& request, std::string_view stockNumber) {
    PageFrame frame(request, reportName, {});
    if (const auto vehicle = inventory.find({"StkNbr", Is::Equal, stockNumber})) {
        request.onRecord();
        addBlock(frame, sectionOfOne(vehicle->text("Status")), *vehicle);
    }
    return frame.finish();
}

}  // namespace office::veq
