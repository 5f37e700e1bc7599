#include "orvlog/reports/selection.h"

#include "common/t_null.h"
#include "orvlog/records/log_table.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::string_view sortingDatePicture = "yyyy/mm/dd";
constexpr std::string_view dayPicture = "mm/dd";
constexpr std::size_t rowsPerProgressStep = 1000;

/// A month and day alone are read in a leap year, so that 2/29 is always a day.
std::string dayOf(const std::string& typed) {
    const auto day = Date::parse(typed + "/2000");
    return day ? formatDate(*day, dayPicture) : formatDate(typed, dayPicture);
}

bool isOfKind(const SoldDeal& deal, Vehicles vehicles) {
    return vehicles == Vehicles::All || deal[NewUsed] == (vehicles == Vehicles::New ? "N" : "U");
}

bool isManagedBy(const SoldDeal& deal, std::string_view manager) {
    return manager == everyone || trimRight(deal[KSMgr]) == manager;
}

Selection selectionFor(const Conditions& conditions, const Query& query) {
    Selection selection;
    Order& order = selection.order;
    for (const LogField field : query.order) order.push_back({nameOf(field)});
    if (conditions.bySalesperson())
        order.insert(query.salespersonKey == SalespersonKey::First ? order.begin() : order.end(), {nameOf(Salesman)});

    for (const LogField field : {DateSold, Salesman, KSMgr, NewUsed}) selection.fields.push_back(nameOf(field));
    for (const LogField field : query.fields) selection.fields.push_back(nameOf(field));
    return selection;
}

}  // namespace

std::string SoldDeal::operator[](LogField field) const {
    return TNull(value(field));
}

std::string SoldDeal::date(LogField field, std::string_view picture) const {
    const auto day = value(field).date();
    return day ? formatDate(*day, picture) : (*this)[field];
}

std::string SoldDeal::salesperson() const {
    const std::string name = before(trimRight((*this)[Salesman]), "/");
    return name.empty() ? "BLANK" : name;
}

std::string SoldDeal::vehicle() const {
    const SoldDeal& deal = *this;
    return deal[NewUsed] + " " + deal[Year] + " " + trimRight(deal[Make]) + " " + deal[Model];
}

DateRange DateRange::ofDates(const Conditions& conditions) {
    return {sortingDatePicture, formatDate(conditions.begin, sortingDatePicture),
            formatDate(conditions.end, sortingDatePicture)};
}

DateRange DateRange::ofDays(const Conditions& conditions) {
    return {dayPicture, dayOf(conditions.begin), dayOf(conditions.end)};
}

bool DateRange::holds(const SoldDeal& deal, LogField field) const {
    const std::string text = deal.date(field, picture_);
    const std::string_view date = std::string_view(text).substr(0, picture_.size());
    return date >= begin_ && date <= end_;
}

void selectDeals(const Conditions& conditions, const Query& query, const Progress& progress,
                 const std::function<void(const SoldDeal&)>& visit) {
    const Database log(DbPath, logTable());
    const std::size_t rowCount = log.count();
    if (rowCount == 0) throw RuntimeError(ErrorCode::NoCurrentRecord, DbPath);

    const DateRange range = DateRange::ofDates(conditions);
    const std::string manager = trimRight(conditions.manager);
    const auto isSelected = [&](const SoldDeal& deal) {
        return (query.dateTest ? query.dateTest(deal) : range.holds(deal, DateSold)) &&
               isOfKind(deal, conditions.vehicles) && isManagedBy(deal, manager) &&
               (!query.furtherTest || query.furtherTest(deal));
    };
    std::size_t rowsRead = 0;
    log.forEachRow(selectionFor(conditions, query), [&](const Row& row) {
        if (const SoldDeal deal(row); isSelected(deal)) visit(deal);
        if (++rowsRead % rowsPerProgressStep == 0 && progress) progress(rowsRead, rowCount);
    });
}

}  // namespace office::orvlog
