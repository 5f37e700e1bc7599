#include "veq/reports/waterfall.h"

#include "platform/runtime/text.h"
#include "veq/reports/page_frame.h"

namespace office::veq {
namespace {

constexpr struct {
    std::size_t column;
    const char* field;
} amounts[] = {{45, "FullWhsl"}, {57, "Invoice"}, {69, "CostDiff"}};

void addLine(PageFrame& frame, Section section, const Row& vehicle) {
    ColumnWriter& page = frame.entry(section);
    page.at(stockNumberColumn, vehicle.text("StkNbr")).at(descriptionColumn, baseDescription(vehicle));
    for (const auto& [column, field] : amounts) page.at(column, amountOf(vehicle[field], "$######0.00"));
    page.endLine();
}

}  // namespace

ReportPages WaterFallList(const Database& inventory, const ReportRequest& request, WaterfallOf scope) {
    const Order order = {{"CostDiff", Direction::Descending}};
    const std::vector<std::string> fields = {"StkNbr", "Year",     "Make",    "Model",
                                             "Body",   "FullWhsl", "Invoice", "CostDiff"};
    PageFrame frame(request, "WATERFALL REPORT", {{47, "WHOLESALE"}, {62, "COST"}, {70, "DIFFERENCE"}});
    if (scope == WaterfallOf::WholeStock) {
        inventory.forEachRow({.order = order, .fields = fields}, [&](const Row& vehicle) {
            request.onRecord();
            addLine(frame, Section::All, vehicle);
        });
    } else {
        forEachVehicle(inventory, request, order, fields, [&frame](Section section, const Row& vehicle) {
            if (!isBlank(vehicle.text("Status"))) addLine(frame, section, vehicle);
        });
    }
    return frame.finish();
}

}  // namespace office::veq
