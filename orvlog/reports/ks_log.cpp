#include "orvlog/reports/ks_log.h"

#include "common/using.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::size_t figuresIndent = 12;
constexpr char compressedOff[] = "\x12";
constexpr char compressedOn[] = "\x0F";

struct Income {
    Currency finance, service, life, disability, other;

    void add(const Income& more) {
        finance += more.finance;
        service += more.service;
        life += more.life;
        disability += more.disability;
        other += more.other;
    }
    std::string columns() const {
        return columnsOf({finance, service, life, disability, other, finance + service + life + disability + other});
    }
};

Income incomeOf(const SoldDeal& deal) {
    return {deal.amount(FinRes), deal.amount(SrvRes), deal.amount(LifeRes), deal.amount(AHRes),
            deal.amount(PrftAmt1) + deal.amount(PrftAmt2) + deal.amount(PrftAmt3)};
}

std::string saleLine(const SoldDeal& deal) {
    return lineOf({alignLeft(deal.date(DateSold, "mm/dd"), 5), " ", alignLeft(deal[ByLName], 15), " ",
                   alignLeft(deal[StkNbr], 8), " ", alignLeft(deal.vehicle(), 26), " ",
                   alignLeft(deal[FinanceSrc], 3)});
}

/// As Val reads it.
Decimal figureOf(const std::string& text) {
    if (const auto figure = Decimal::ofPlainDigits(text)) return *figure;
    return Val(text);
}

std::string figuresLine(const SoldDeal& deal, const Income& income) {
    return lineOf({blanks(figuresIndent), Using(termPicture, figureOf(deal[Term])), " ",
                   Using(ratePicture, figureOf(deal[APR])), " ", income.columns()});
}

std::string pageHeader(const PrintJob& job, const PageHead& page) {
    ColumnWriter sheet;
    if (job.compressed) sheet.text(compressedOff).line(compressedOn);
    sheet.text(job.dateAndDealer()).text("  ").text(job.title);
    sheet.line(page.salesperson.empty() ? "" : "  (" + page.salesperson + ")").endLine();
    sheet.at(8, "F&I MGR ").text(job.conditions.manager).at(30, job.range()).at(115, page.numberText()).emptyLines(2);

    sheet.at(58, "Fin.").at(78, "Fin.").at(86, "Srv. Cnt.").at(97, "Credit").at(118, "Other").at(129, "Deal").endLine();
    sheet.at(1, "Date").at(7, "Name").at(23, "Stock #").at(32, "Vehicle Description").at(58, "Src.").at(63, "Term");
    sheet.at(68, "APR").at(77, "Reserve").at(87, "Reserve").at(98, "Life").at(105, "Disability").at(117, "Profit");
    return sheet.at(128, "Total").endLine().take();
}

/// Paper is wide enough for a deal's two lines side by side.
std::string printedDeal(std::span<const std::string> lines) {
    return ColumnWriter().text(lines[0]).at(63).line(lines[1].substr(figuresIndent)).take();
}

}  // namespace

void DoKSLog(const Conditions& conditions, const Progress& progress, Report& report) {
    const Query query{.order = {DateSold},
                      .salespersonKey = SalespersonKey::Last,
                      .fields = {ByLName, StkNbr, Year, Make, Model, FinanceSrc, Term, APR, FinRes, SrvRes, LifeRes,
                                 AHRes, PrftAmt1, PrftAmt2, PrftAmt3}};
    Income total;
    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) {
        const Income income = incomeOf(deal);
        for (const std::string& line : {saleLine(deal), figuresLine(deal, income), std::string()})
            report.linesOf().add(line);
        total.add(income);
    });
    report.totals = total.columns();
}

PrintedReport PrintKSLog(const Report& report, const PrintJob& job) {
    const PageLayout layout{.header = [&job](const PageHead& page) { return pageHeader(job, page); },
                            .linesPerBlock = 3,
                            .block = printedDeal,
                            .blocksPerPage = 43,
                            .totals = ColumnWriter().at(69, "Total  ").line(report.totals).take(),
                            .emptyLinesInFile = 3};
    PrintedReport printed = paginate(report, job, layout);
    if (job.compressed && !printed.pages.empty()) {
        if (printed.pages.back().ends) printed.pages.emplace_back();
        printed.pages.back().text += compressedOff;
    }
    return printed;
}

}  // namespace office::orvlog
