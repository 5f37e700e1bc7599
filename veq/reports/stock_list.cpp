#include "veq/reports/stock_list.h"

#include <utility>

#include "common/using.h"
#include "platform/runtime/text.h"
#include "veq/reports/page_frame.h"

namespace office::veq {
namespace {

constexpr int linesOfLongEntry = 3;
constexpr int longEntriesOnPage = 15;
constexpr std::size_t commentColumn = 22;
constexpr std::size_t dateInHeadColumn = 61;
constexpr std::size_t totalCaptionColumn = 61;
constexpr std::size_t totalColumn = 68;

std::string colour(const Row& vehicle) {
    return ' ' + fieldIn(vehicle, "Color", 10);
}

std::string cylinders(const Row& vehicle) {
    return ' ' + alignLeft(trimRight(vehicle.text("NoCyl")) + " CYL", 6);
}

std::string mileage(const Row& vehicle) {
    return " MLG=" + vehicle.text("Odom");
}

std::string oneLineEnding(const Row& vehicle, OneLineChoice choice) {
    using enum OneLineChoice;
    switch (choice) {
        case Serial: return ' ' + vehicle.text("SerialNo");
        case Odometer: return mileage(vehicle);
        case Color: return colour(vehicle);
        case Cylinders: return cylinders(vehicle);
        case ColorOdometer: return colour(vehicle) + mileage(vehicle);
        case ColorCylinders: return colour(vehicle) + cylinders(vehicle);
        case CylindersOdometer: return cylinders(vehicle) + ' ' + mileage(vehicle);
        case Comment: return ' ' + left(vehicle.text("COMMENT"), 25);
        case CommentDateIn: break;
    }
    return ' ' + fieldIn(vehicle, "COMMENT", 14) + ' ' + formatDate(vehicle.text("DateIn"), datePicture);
}

/// A column of amounts with its running total.
struct AmountColumn {
    const char* field;
    Currency total;

    std::string add(const Row& vehicle) {
        total += vehicle[field].money();
        return amountOf(vehicle[field]);
    }

    /// None unless it is above 0. The total starts again.
    std::optional<std::string> takeTotal() {
        const Currency sum = std::exchange(total, {});
        if (sum <= Currency()) return std::nullopt;
        return Using(sum.toDouble(), "$########0.00");
    }
};

class List {
public:
    List(const ReportRequest& request, const ListLayout& layout)
        : layout_(layout),
          frame_(request, "INVENTORY REPORT", heads(),
                 layout.OneLine ? PageFrame::usualLines : longEntriesOnPage * linesOfLongEntry) {}

    void add(Section section, const Row& vehicle) {
        if (section != frame_.section()) endSection();
        ColumnWriter& page = frame_.entry(section, layout_.OneLine ? 1 : linesOfLongEntry);
        page.at(stockNumberColumn, vehicle.text("StkNbr")).at(descriptionColumn, baseDescription(vehicle));
        page.text(layout_.OneLine ? oneLineEnding(vehicle, layout_.choice) : colour(vehicle));
        page.at(amountColumn, firstLine_.add(vehicle)).endLine();
        if (layout_.OneLine) return;

        page.at(stockNumberColumn, vehicle.text("SerialNo")).at(commentColumn, vehicle.text("COMMENT"));
        page.text(mileage(vehicle)).at(amountColumn, layout_.CostFlg ? secondLine_.add(vehicle) : "");
        page.endLine().endLine();
    }

    ReportPages finish() {
        endSection();
        return frame_.finish();
    }

private:
    bool invoiceReplacesPrice() const { return layout_.CostFlg && layout_.OneLine; }

    std::vector<PageFrame::ColumnHead> heads() const {
        const PageFrame::ColumnHead amount{amountColumn, invoiceReplacesPrice() ? "INVOICE" : "PRICE"};
        if (layout_.OneLine && layout_.choice == OneLineChoice::CommentDateIn)
            return {{dateInHeadColumn, "DATE-IN"}, amount};
        return {amount};
    }

    /// The totals stay with the section's last entry, even on a full page.
    void endSection() {
        if (const auto total = firstLine_.takeTotal()) frame_.page().at(totalCaptionColumn, "Total: ").line(*total);
        if (const auto total = secondLine_.takeTotal()) frame_.page().at(totalColumn).line(*total);
    }

    ListLayout layout_;
    PageFrame frame_;
    AmountColumn firstLine_{invoiceReplacesPrice() ? "Invoice" : "Price"};
    AmountColumn secondLine_{"Invoice"};
};

}  // namespace

ReportPages StockList(const Database& inventory, const ReportRequest& request, const Order& order,
                      const ListLayout& layout) {
    const std::vector<std::string> fields = {"StkNbr",   "Year", "Make",    "Model",  "Body",  "Color",  "NoCyl",
                                             "SerialNo", "Odom", "COMMENT", "DateIn", "Price", "Invoice"};
    List list(request, layout);
    forEachVehicle(inventory, request, order, fields,
                   [&list](Section section, const Row& vehicle) { list.add(section, vehicle); });
    return list.finish();
}

}  // namespace office::veq
