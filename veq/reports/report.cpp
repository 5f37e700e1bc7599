#include "veq/reports/report.h"

#include <utility>

#include "common/t_null.h"
#include "common/using.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::veq {

Section sectionOf(std::string_view status) {
    if (status == "N") return Section::New;
    return status == "U" ? Section::Used : Section::Other;
}

bool Statuses::include(Section section) const {
    if (section == Section::New) return newOnes;
    return section == Section::Used ? usedOnes : others;
}

std::string printingCaption(Section section) {
    return "PRINTING " + std::string(section == Section::All ? "WATERFALL " : titlePrefix(section)) + "REPORT";
}

std::string_view titlePrefix(Section section) {
    switch (section) {
        case Section::New: return "NEW ";
        case Section::Used: return "USED ";
        case Section::Other: return "OTHER ";
        case Section::All: break;
    }
    return "";
}

void forEachVehicle(const Database& inventory, const ReportRequest& request, Order order,
                    std::vector<std::string> fields, const std::function<void(Section, const Row&)>& visit) {
    order.insert(order.begin(), {"Status"});
    fields.emplace_back("Status");
    inventory.forEachRow({.order = std::move(order), .fields = std::move(fields)}, [&](const Row& vehicle) {
        request.onRecord();
        const Section section = sectionOf(vehicle.text("Status"));
        if (request.statuses.include(section)) visit(section, vehicle);
    });
}

std::string fieldIn(const Row& vehicle, std::string_view field, std::size_t width) {
    return alignLeft(vehicle.text(field), width);
}

std::string baseDescription(const Row& vehicle) {
    return vehicle.text("Year") + ' ' + fieldIn(vehicle, "Make", 10) + ' ' + fieldIn(vehicle, "Model", 8) + ' ' +
           fieldIn(vehicle, "Body", 7);
}

std::string amountOf(const Value& field, std::string_view picture) {
    return Using(Val(TNull(field)), picture);
}

}  // namespace office::veq
