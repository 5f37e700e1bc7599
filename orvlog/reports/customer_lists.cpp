#include "orvlog/reports/customer_lists.h"

#include <algorithm>
#include <iterator>

#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::size_t linesPerLabel = 5;

struct Person {
    LogField firstName;
    LogField lastName;
    LogField birthDate;
};

constexpr Person buyer{ByFirstMI, ByLName, ByDOB};
constexpr Person coBuyer{CByFirstMI, CByLName, CByDOB};

std::string fullName(const SoldDeal& deal, const Person& person) {
    return trimRight(deal[person.firstName]) + " " + deal[person.lastName];
}

/// The log holds one phone number and one address: the buyer's.
std::string contactLine(const SoldDeal& deal, const Person& person) {
    return lineOf({alignLeft(fullName(deal, person), 31), blanks(5), deal[ByPhone]});
}

std::string cityLine(const SoldDeal& deal) {
    return trimRight(deal[ByCity]) + ", " + deal[ByStateZip];
}

Lines fileBlock(const SoldDeal& deal) {
    return {contactLine(deal, buyer), "   " + deal[ByAdr] + "   " + deal[ByCity] + " " + deal[ByStateZip]};
}

Lines labelBlock(const SoldDeal& deal) {
    return {fullName(deal, buyer), deal[ByAdr], cityLine(deal), "", ""};
}

Lines personBlock(const SoldDeal& deal, const Person& person) {
    Lines block(3);
    block[0] = contactLine(deal, person);
    block[1] = lineOf({"   ", trimRight(deal[ByAdr]), ", ", cityLine(deal)});
    block[2] = lineOf({"   ", deal[Year], " ", deal[Make], " ", deal[Model]});
    return block;
}

Lines buyerBlock(const SoldDeal& deal) {
    return personBlock(deal, buyer);
}

Lines datedBlock(const SoldDeal& deal, const Person& person, LogField date) {
    Lines block = personBlock(deal, person);
    block.front() += "  " + deal.date(date, datePicture);
    return block;
}

void append(Lines& lines, Lines more) {
    lines.reserve(lines.size() + more.size());
    std::ranges::move(more, std::back_inserter(lines));
}

void listCustomers(const Conditions& conditions, Query query, const Progress& progress, Report& report,
                   const std::function<Lines(const SoldDeal&)>& blocksOf) {
    query.fields.insert(query.fields.end(),
                        {ByFirstMI, ByLName, ByPhone, ByAdr, ByCity, ByStateZip, Year, Make, Model});
    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) {
        const Lines blocks = blocksOf(deal);
        const std::string salesperson = conditions.bySalesperson() ? deal.salesperson() : "";
        if (!salesperson.empty() || !blocks.empty()) report.linesOf(salesperson).addAll(blocks);
    });
}

void listAnniversaries(const Conditions& conditions, const Progress& progress, Report& report) {
    const DateRange range = conditions.includeYear ? DateRange::ofDates(conditions) : DateRange::ofDays(conditions);
    const auto isDue = [&range](const SoldDeal& deal) { return range.holds(deal, DateSold); };
    listCustomers(conditions, {.order = {ByLName}, .dateTest = isDue}, progress, report,
                  [](const SoldDeal& deal) { return datedBlock(deal, buyer, DateSold); });
}

void listBirthdays(const Conditions& conditions, const Progress& progress, Report& report) {
    const DateRange range = DateRange::ofDays(conditions);
    const auto isDue = [&range](const SoldDeal& deal, const Person& person) {
        const std::string born = trimRight(deal[person.birthDate]);
        return !born.empty() && born != "//" && range.holds(deal, person.birthDate);
    };
    bool buyerIsDue = false;
    bool coBuyerIsDue = false;
    const auto findWhoIsDue = [&](const SoldDeal& deal) {
        buyerIsDue = isDue(deal, buyer);
        coBuyerIsDue = isDue(deal, coBuyer);
        return buyerIsDue || coBuyerIsDue;
    };
    const Query query{.order = {ByLName}, .fields = {ByDOB, CByDOB, CByFirstMI, CByLName}, .dateTest = findWhoIsDue};
    listCustomers(conditions, query, progress, report, [&](const SoldDeal& deal) {
        Lines blocks;
        if (buyerIsDue) blocks = datedBlock(deal, buyer, ByDOB);
        if (coBuyerIsDue && !isBlank(deal[CByLName])) append(blocks, datedBlock(deal, coBuyer, CByDOB));
        return blocks;
    });
}

}  // namespace

void DoCustFile(const Conditions& conditions, const Progress& progress, Report& report) {
    listCustomers(conditions, {.order = {ByLName, DateSold}}, progress, report,
                  conditions.format == PrintFormat::Labels ? labelBlock : fileBlock);
}

void DoAnnv_DOB(const Conditions& conditions, const Progress& progress, Report& report) {
    const auto list = conditions.kind == ReportKind::Birthdays ? listBirthdays : listAnniversaries;
    list(conditions, progress, report);
}

void DoSrvCnt(const Conditions& conditions, const Progress& progress, Report& report) {
    const auto declined = [](const SoldDeal& deal) {
        return deal[SrvElig] == "Y" && deal.amount(SrvRes) <= Currency() && !deal[DateSold].empty();
    };
    const Query query{.order = {DateSold}, .fields = {SrvElig, SrvRes}, .furtherTest = declined};
    listCustomers(conditions, query, progress, report, buyerBlock);
}

void DoModel(const Conditions& conditions, const Progress& progress, Report& report) {
    const std::string model = trimRight(conditions.model);
    const auto isOfModel = [&model](const SoldDeal& deal) { return trimRight(deal[Model]) == model; };
    listCustomers(conditions, {.order = {DateSold}, .furtherTest = isOfModel}, progress, report, buyerBlock);
}

PrintedReport PrintAnyRpt(const Report& report, const PrintJob& job) {
    // Both kinds of page come to 57 lines in the report's file.
    PageLayout layout = job.conditions.kind == ReportKind::Names
                            ? PageLayout{.linesPerBlock = 2, .blocksPerPage = 22, .emptyLinesInFile = 7}
                            : PageLayout{.linesPerBlock = 3, .blocksPerPage = 14, .emptyLinesInFile = 9};
    layout.header = [&job](const PageHead& page) { return standardHeader(job, page); };
    return paginate(report, job, layout);
}

std::string PrintLabels(const Report& report) {
    ColumnWriter stock;
    std::size_t count = 0;
    for (const std::string& line : report.listLines()) {
        const bool endsLabel = ++count % linesPerLabel == 0;
        endsLabel ? stock.emptyLines(2) : stock.at(2).line(line);
    }
    return stock.take();
}

std::string testLabels() {
    ColumnWriter stock;
    for (int label = 0; label < 3; ++label) {
        for (int line = 0; line < 4; ++line) stock.at(5).line("XXXXXXXX");
        stock.emptyLines(2);
    }
    return stock.take();
}

}  // namespace office::orvlog
