#include "orvlog/reports/summary.h"

#include <cmath>
#include <map>

#include "common/using.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::size_t summaryLineCount = 22;
constexpr std::size_t summaryWidth = 80;
constexpr std::size_t titleWidth = 19;

double percentOf(int count, int base) {
    return base == 0 ? 0 : std::floor(static_cast<double>(count) / base * 10000 + 0.5) / 100;
}

/// The same share by another route, which can round a half the other way.
double percentByUnit(int count, int base) {
    return base == 0 ? 0 : std::floor(100.0 / base * count * 100 + 0.5) / 100;
}

/// To cents. A half goes up, also below zero.
Currency averageOf(Currency amount, int base) {
    if (base == 0) return {};
    const std::int64_t centEach = Currency::unitsPerCent * base;
    const std::int64_t cents = divideDown((amount + Currency::fromUnits(centEach / 2)).units(), centEach);
    return Currency::fromUnits(Currency::unitsPerCent) * cents;
}

/// Something sold with the vehicle. Its penetration and average are taken over the deals that could have had it.
struct Product {
    int eligible = 0;
    int sold = 0;
    Currency income;

    void count(bool couldBuy, bool bought, Currency earned) {
        eligible += couldBuy;
        sold += bought;
        if (bought) income += earned;
    }
    Currency average() const { return averageOf(income, eligible); }
};

struct Tally {
    int units = 0;
    Currency pack;
    Currency unitProfit;
    Product finance, service, life, disability, other;

    void count(const SoldDeal& deal);

    Currency fiProfit() const {
        return finance.income + service.income + life.income + disability.income + other.income;
    }
    Currency fiAverages() const {
        return finance.average() + service.average() + life.average() + disability.average() + other.average();
    }
    Currency fiPerUnit() const { return units == 0 ? Currency() : fiProfit() / units; }
    Currency packAverage() const { return averageOf(pack, units); }
    Currency unitProfitAverage() const { return averageOf(unitProfit, units); }
    Currency totalProfit() const { return fiProfit() + pack + unitProfit; }
    Currency totalPerUnit() const { return fiPerUnit() + packAverage() + unitProfitAverage(); }
};

void Tally::count(const SoldDeal& deal) {
    ++units;
    pack += deal.amount(Pack);
    unitProfit += deal.amount(UnitPrft);
    // A single payment is a cash deal.
    finance.count(true, Val(deal[Term]) > 1, deal.amount(FinRes));

    const auto countReserve = [&deal](Product& product, LogField eligibility, LogField field) {
        const Currency reserve = deal.amount(field);
        product.count(deal[eligibility] != "N", reserve > Currency(), reserve);
    };
    countReserve(service, SrvElig, SrvRes);
    countReserve(life, LAHElig, LifeRes);
    countReserve(disability, LAHElig, AHRes);

    const Currency first = deal.amount(PrftAmt1), second = deal.amount(PrftAmt2), third = deal.amount(PrftAmt3);
    other.count(true, std::max({first, second, third}) > Currency(), first + second + third);
}

/// The three columns of one block, and its lines.
class Analysis {
public:
    /// A vehicle that is neither new nor used counts nowhere.
    void count(const SoldDeal& deal) {
        const std::string kind = deal[NewUsed];
        if (kind != "N" && kind != "U") return;
        (kind == "N" ? new_ : used_).count(deal);
        both_.count(deal);
    }

    Lines lines() const {
        return {
            countLine("Sales", new_.units, used_.units, both_.units),
            penetrationLine("Financed", &Tally::finance, percentByUnit),
            penetrationLine("Service Contract", &Tally::service, percentOf),
            penetrationLine("Credit Life", &Tally::life, percentOf),
            penetrationLine("Credit Disability", &Tally::disability, percentOf),
            penetrationLine("Other Profit", &Tally::other, percentByUnit),
            "",
            "",
            blanks(27) + "Total F&I Income         F&I Income Per Retail Unit",
            incomeLine("Finance Reserve", &Tally::finance),
            incomeLine("Srv. Cnt. Reserve", &Tally::service),
            incomeLine("Credit Life Reserve", &Tally::life),
            incomeLine("A&H Reserve", &Tally::disability),
            incomeLine("Other Profit", &Tally::other),
            amountLine("F&I Profit", &Tally::fiProfit, &Tally::fiAverages),
            "",
            "",
            blanks(28) + "Total Income               Total Income Per Unit",
            amountLine("Total F&I", &Tally::fiProfit, &Tally::fiPerUnit),
            amountLine("Total Pack", &Tally::pack, &Tally::packAverage),
            amountLine("Total Net Prft(Veh)", &Tally::unitProfit, &Tally::unitProfitAverage),
            amountLine("Total Profit", &Tally::totalProfit, &Tally::totalPerUnit),
        };
    }

private:
    using Figure = std::function<Currency(const Tally&)>;
    using Percent = double (*)(int count, int base);

    static std::string countLine(std::string_view title, int newCount, int usedCount, int total) {
        const auto column = [](int count) { return Using("######0", count); };
        return alignRight(title, titleWidth) + "  " + join({column(newCount), column(usedCount), column(total)}, "   ");
    }

    std::string penetrationLine(std::string_view title, Product Tally::*product, Percent percentOfKind) const {
        const auto column = [product](const Tally& tally, Percent percent) {
            return Using("##0.00", percent((tally.*product).sold, (tally.*product).eligible)) + "%";
        };
        return countLine(title, (new_.*product).sold, (used_.*product).sold, (both_.*product).sold) + "    " +
               join({column(new_, percentOfKind), column(used_, percentOfKind), column(both_, percentOf)}, "   ");
    }

    std::string incomeLine(std::string_view title, Product Tally::*product) const {
        const Figure income = [product](const Tally& tally) { return (tally.*product).income; };
        const Figure average = [product](const Tally& tally) { return (tally.*product).average(); };
        return amountLine(title, income, average);
    }

    std::string amountLine(std::string_view title, const Figure& amount, const Figure& average) const {
        const auto columns = [this](const Figure& of) { return columnsOf({of(new_), of(used_), of(both_)}); };
        return alignRight(title, titleWidth) + " " + columns(amount) + "  " + columns(average);
    }

    Tally new_;
    Tally used_;
    Tally both_;
};

std::string columnHeads() {
    ColumnWriter sheet;
    sheet.at(9, "Totals").at(25, "New").at(34, "Used").at(43, "Total").at(56, "New").at(65, "Used").at(74, "Total");
    return sheet.endLine().take();
}

}  // namespace

void DoSummary(const Conditions& conditions, const Progress& progress, Report& report) {
    const Query query{.order = {DateSold},
                      .fields = {Pack, UnitPrft, Term, FinRes, SrvRes, SrvElig, LifeRes, AHRes, LAHElig, PrftAmt1,
                                 PrftAmt2, PrftAmt3}};
    std::vector<std::string> names;
    std::map<std::string, Analysis> analyses;
    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) {
        const auto [entry, isFirst] = analyses.try_emplace(conditions.bySalesperson() ? deal.salesperson() : "");
        if (isFirst) names.push_back(entry->first);
        entry->second.count(deal);
    });

    report.headingWidth = summaryWidth;
    for (const std::string& name : names) report.linesOf(name).addAll(analyses.at(name).lines());
    if (names.empty()) report.linesOf().addAll(Analysis().lines());
}

PrintedReport PrintSummary(const Report& report, const PrintJob& job) {
    const auto header = [&job](const PageHead& page) { return standardHeader(job, page) + columnHeads(); };
    return paginate(report, job, {.header = header, .linesPerBlock = summaryLineCount});
}

}  // namespace office::orvlog
