#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"
#include "veq/records/inventory.h"
#include "veq/reports/report.h"

namespace office::veq {

/// An inventory to report on.
class StockReportTest : public testing::Test {
protected:
    using Values = std::initializer_list<std::pair<std::string, std::string>>;
    using Lines = std::vector<std::string>;

    static constexpr std::size_t headingLines = 4;

    StockReportTest() { CreateVeqDb(DbPath); }

    static void stock(const Value& status, const std::string& stockNumber, Values values = {}) {
        stockMany(status, stockNumber, 0, values);
    }

    /// Stock numbers from `prefix` + "101" on; with a count of 0, the one stock number `prefix`.
    static void stockMany(const Value& status, const std::string& prefix, int count, Values values = {}) {
        Row vehicle = Row(inventoryTable()).set("Status", status);
        for (const auto& [field, value] : values) vehicle.set(field, value);
        Database inventory = openInventory();
        inventory.batch([&] {
            if (count == 0) inventory.insert(vehicle.set("StkNbr", prefix));
            for (int number = 1; number <= count; ++number)
                inventory.insert(vehicle.set("StkNbr", prefix + std::to_string(100 + number)));
        });
    }

    /// The page's lines, up to the form-feed line that must end it.
    static Lines linesOf(const ReportPage& page) {
        EXPECT_THAT(page.text, testing::EndsWith("\r\n\f\r\n"));
        return split(replaceAll(before(page.text, "\r\n\f"), "\r\n", "\n"), '\n');
    }

    static Lines bodyOf(const ReportPage& page) {
        const Lines lines = linesOf(page);
        return {lines.begin() + headingLines, lines.end()};
    }

    /// For each page its title's first word and the first words of its lines, as in "NEW: A1 A2 Total:".
    static Lines outline(const ReportPages& pages) {
        Lines summary;
        for (const ReportPage& page : pages) {
            summary.push_back(before(trim(page.text), " ") + ':');
            for (const std::string& line : bodyOf(page)) summary.back() += ' ' + before(trim(line), " ");
        }
        return summary;
    }

    const std::string rule = "  " + std::string(77, '=');
    ScratchOffice office{"VEQ"};
    ReportRequest request{.DlrName = "Example Motors", .TodayDate = "03/15/2024"};
};

}  // namespace office::veq
