#include "orvlog/reports/gross_sales.h"

#include <utility>

#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

struct Profit {
    Currency gross;
    Currency pack;

    void add(const Profit& other) {
        gross += other.gross;
        pack += other.pack;
    }
    /// The net is the gross with the pack added, not taken off.
    std::string columns() const { return columnsOf({gross, pack, gross + pack}); }
};

std::string dealLine(const SoldDeal& deal, const Profit& profit) {
    return join({alignLeft(deal.date(DateSold, "mm/dd"), 5), alignLeft(deal[ByLName], 10), alignLeft(deal[StkNbr], 8),
                 alignLeft(deal.vehicle(), 24), profit.columns()},
                " ");
}

std::string subtotalLine(const Profit& profit) {
    return blanks(41) + "Sub Total " + profit.columns();
}

std::string columnHeads() {
    ColumnWriter sheet;
    sheet.at(1, "Date").at(7, "Name").at(18, "Vehicle Description").at(55, "Gross").at(66, "Pack").at(76, "Net");
    return sheet.endLine().take();
}

}  // namespace

void DoGrossSale(const Conditions& conditions, const Progress& progress, Report& report) {
    const Query query{.order = {DateSold}, .fields = {ByLName, StkNbr, Year, Make, Model, UnitPrft, Pack}};
    Profit total;
    Profit subtotal;
    std::string salesperson;
    const auto closeGroup = [&] { report.linesOf(salesperson).add(subtotalLine(std::exchange(subtotal, {}))); };

    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) {
        if (conditions.bySalesperson() && deal.salesperson() != salesperson) {
            if (!salesperson.empty()) closeGroup();
            salesperson = deal.salesperson();
        }
        const Profit profit{deal.amount(UnitPrft), deal.amount(Pack)};
        report.linesOf(salesperson).add(dealLine(deal, profit));
        subtotal.add(profit);
        total.add(profit);
    });
    if (conditions.bySalesperson()) closeGroup();
    report.totals = total.columns();
}

PrintedReport PrintGSR(const Report& report, const PrintJob& job) {
    const auto header = [&job](const PageHead& page) { return standardHeader(job, page) + columnHeads(); };
    const std::string totals = ColumnWriter().at(46, "Total ").line(report.totals).take();
    return paginate(report, job, {.header = header, .blocksPerPage = 43, .printsGroupGap = true, .totals = totals});
}

}  // namespace office::orvlog
