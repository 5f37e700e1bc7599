#pragma once

// How every report reads the log: once, in order, keeping the deals that meet the conditions.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "orvlog/records/log_fields.h"
#include "orvlog/reports/conditions.h"
#include "platform/database/table.h"
#include "platform/runtime/progress.h"

namespace office::orvlog {

/// A row of the log while it is being read.
class SoldDeal {
public:
    explicit SoldDeal(const Row& row) : row_(row) {}

    /// Empty for Null.
    std::string operator[](LogField field) const;
    Currency amount(LogField field) const { return value(field).money(); }
    /// A text that is no date comes back unchanged, and so Null as the empty text.
    std::string date(LogField field, std::string_view picture) const;

    /// Whom the deal is listed under: the first name in Salesman, or "BLANK".
    std::string salesperson() const;
    /// As in "N 2024 FORD RANGER".
    std::string vehicle() const;

private:
    const Value& value(LogField field) const { return row_[static_cast<std::size_t>(field)]; }

    const Row& row_;
};

/// Compared as texts in a picture that sorts, with both ends included. An empty beginning sets no bound, and an empty
/// end lets no date in.
class DateRange {
public:
    static DateRange ofDates(const Conditions& conditions);
    /// The same days of every year. It does not wrap over the year's end.
    static DateRange ofDays(const Conditions& conditions);

    bool holds(const SoldDeal& deal, LogField field) const;

private:
    DateRange(std::string_view picture, std::string begin, std::string end)
        : picture_(picture), begin_(std::move(begin)), end_(std::move(end)) {}

    std::string_view picture_;
    std::string begin_;
    std::string end_;
};

using DealTest = std::function<bool(const SoldDeal&)>;

/// Where Salesman stands in the order of a report by salesperson.
enum class SalespersonKey { First, Last };

struct Query {
    std::vector<LogField> order;
    SalespersonKey salespersonKey = SalespersonKey::First;
    /// Those it needs besides DateSold, Salesman, KSMgr and NewUsed. All others read as Null.
    std::vector<LogField> fields;
    /// Takes the place of the usual test, that the sale's date lies in the range.
    DealTest dateTest;
    DealTest furtherTest;
};

/// Visits the deals that meet the conditions and the query's tests. Raises when the log cannot be read or is empty.
void selectDeals(const Conditions& conditions, const Query& query, const Progress& progress,
                 const std::function<void(const SoldDeal&)>& visit);

}  // namespace office::orvlog
