#include "orvlog/reports/commissions.h"

#include <map>

#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::string_view unitsPicture = "###,##0.0";
constexpr std::string_view commissionPicture = "###,##0.00";
constexpr std::string_view totalPicture = "####,##0.00";

/// Salesman reads "first/second/ASM".
struct SalesTeam {
    std::string first;
    std::string second;
    std::string assistantManager;
};

/// With more than three names it is not known who the ASM was.
SalesTeam teamOf(const SoldDeal& deal) {
    const auto names = split(deal[Salesman], '/');
    const auto name = [&names](std::size_t place) { return place < names.size() ? trimRight(names[place]) : ""; };
    return {name(0), name(1), names.size() == 3 ? name(2) : ""};
}

struct Earnings {
    Currency units;  ///< In halves.
    Currency commission;

    Earnings operator+(const Earnings& more) const { return {units + more.units, commission + more.commission}; }
    Currency average() const {
        return units == Currency() ? Currency() : Currency::fromDouble(commission.toDouble() / units.toDouble());
    }
};

struct Account {
    Earnings onNew;
    Earnings onUsed;

    /// Any vehicle that is not new counts as used.
    void credit(const SoldDeal& deal, const Earnings& earned) {
        Earnings& earnings = deal[NewUsed] == "N" ? onNew : onUsed;
        earnings = earnings + earned;
    }
    std::string unitColumns() const { return columnsOf({onNew.units, onUsed.units}, unitsPicture); }
    std::string commissionColumns(std::string_view picture, std::string_view gap) const {
        return columnsOf({onNew.commission, onUsed.commission, (onNew + onUsed).commission}, picture, gap);
    }
    std::string averageColumns() const {
        return columnsOf({onNew.average(), onUsed.average(), (onNew + onUsed).average()}, commissionPicture, "   ");
    }
};

class Ledger {
public:
    void creditSalespeople(const SoldDeal& deal) {
        const SalesTeam team = teamOf(deal);
        const Currency share = team.second.empty() ? 1_money : 0.5_money;
        credit(team.first, deal, {share, deal.amount(SmComm1)});
        credit(team.second, deal, {share, deal.amount(SmComm2)});
    }

    void creditAssistantManager(const SoldDeal& deal) {
        credit(teamOf(deal).assistantManager, deal, {1_money, deal.amount(ASMComm)});
    }

    Report report() const {
        Report report{.totals = total_.unitColumns() + " " + total_.commissionColumns(totalPicture, " "),
                      .averages = total_.averageColumns()};
        for (const std::string& name : names_) {
            const Account& account = accounts_.at(name);
            report.linesOf().add(alignLeft(name, 20) + "  " + account.unitColumns() + "   " +
                                 account.commissionColumns(commissionPicture, "   "));
        }
        return report;
    }

private:
    void credit(const std::string& name, const SoldDeal& deal, const Earnings& earned) {
        if (name.empty()) return;
        if (!accounts_.contains(name)) names_.push_back(name);
        accounts_[name].credit(deal, earned);
        total_.credit(deal, earned);
    }

    std::vector<std::string> names_;
    std::map<std::string, Account> accounts_;
    Account total_;
};

std::string columnHeads(PrintBy printBy) {
    ColumnWriter sheet;
    sheet.at(26, "Total").at(36, "Total").at(45, "Total New").at(58, "Total Used").at(73, "Total").endLine();
    sheet.at(1, printBy == PrintBy::ASM ? "ASM" : "Salesper").at(27, "New").at(37, "Used");
    return sheet.at(44, "Commissions").at(57, "Commissions").at(70, "Commissions").endLine().take();
}

}  // namespace

void DoCommRpt(const Conditions& conditions, const Progress& progress, Report& report) {
    const Query query{.order = {DateSold, Salesman}, .fields = {SmComm1, SmComm2, ASMComm}};
    Ledger ledger;
    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) {
        conditions.printBy == PrintBy::ASM ? ledger.creditAssistantManager(deal) : ledger.creditSalespeople(deal);
    });
    report = ledger.report();
}

PrintedReport PrintComm(const Report& report, const PrintJob& job) {
    const auto header = [&job](const PageHead& page) {
        return standardHeader(job, page) + columnHeads(job.conditions.printBy);
    };
    ColumnWriter totals;
    totals.at(17, "Total ").line(report.totals).endLine();
    totals.at(26, "Average Commission ").line(report.averages);
    return paginate(report, job,
                    {.header = header, .blocksPerPage = 43, .totals = totals.take(), .endsPageAfterTotals = true});
}

}  // namespace office::orvlog
