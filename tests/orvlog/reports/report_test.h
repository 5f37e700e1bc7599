#pragma once

#include <string>
#include <utility>
#include <vector>

#include "orvlog/reports/report_kinds.h"
#include "tests/orvlog/records/sample_log.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {

using Fields = std::vector<std::pair<const char*, Value>>;

/// Logs `count` deals: new vehicles sold on 03/01/2024 to ABLE, with stock numbers from 101, but for `fields`.
inline void logDeals(const Fields& fields, int count = 1) {
    Database log = openLog();
    log.batch([&] {
        for (int added = 0; added < count; ++added) {
            const std::string stock = std::to_string(101 + log.count());
            Row row(logTable());
            row.set("DateSold", "03/01/2024").set("ByLName", "ABLE").set("StkNbr", stock).set("NewUsed", "N");
            for (const auto& [field, value] : fields) row.set(field, value);
            log.insert(row.set("LNKey", row.text("ByLName") + stock));
        }
    });
}

/// The last is what follows the last line end.
inline Lines linesOf(std::string_view text) {
    return split(replaceAll(text, lineEnd, "\n"), '\n');
}

class ReportTest : public testing::Test {
protected:
    explicit ReportTest(ReportKind kind) {
        MakeDBFile(DbPath);
        conditions.kind = kind;
    }

    Report build() const {
        Report report;
        definitionOf(conditions.kind).build(conditions, {}, report);
        return report;
    }
    Lines listed() const { return build().listLines(); }
    PrintedReport print(std::string salesperson = everyone, bool compressed = false) const {
        const ReportDefinition& definition = definitionOf(conditions.kind);
        return definition.print(
            build(), {conditions, definition.title, "03/05/2024", "SAMPLE MOTORS", std::move(salesperson), compressed});
    }
    Lines printedLines() const { return linesOf(print().asFile()); }

    ScratchOffice office{"ORV"};
    Conditions conditions{.end = "03/15/2024"};
};

}  // namespace office::orvlog
