#pragma once

// What the three stock reports share. A report reads the inventory in one pass and answers all its pages, so the
// database is free again before anyone is asked for paper.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"

namespace office::veq {

/// A report's vehicles stand in sections by status. `All` is the waterfall's one list of the whole stock.
enum class Section { New, Used, Other, All };

/// Any status but exactly "N" and "U" is Other.
Section sectionOf(std::string_view status);

struct Statuses {
    bool newOnes = true;
    bool usedOnes = true;
    bool others = true;

    bool include(Section section) const;
    bool any() const { return newOnes || usedOnes || others; }
};

struct ReportRequest {
    std::string DlrName;
    std::string TodayDate;
    Statuses statuses;
    /// Called for each record read, printed or not. It must not wait for the user.
    std::function<void()> onRecord = [] {};
};

struct ReportPage {
    Section section;
    std::string text;  ///< From the heading to the form-feed line.
};

using ReportPages = std::vector<ReportPage>;

/// Such as "PRINTING NEW REPORT".
std::string printingCaption(Section section);
/// "NEW ", "USED ", "OTHER " or nothing, to stand before a report's name.
std::string_view titlePrefix(Section section);

/// Visits the vehicles of the statuses asked for: by status, and in `order` within one. Of the other fields only
/// `fields` are read.
void forEachVehicle(const Database& inventory, const ReportRequest& request, Order order,
                    std::vector<std::string> fields, const std::function<void(Section, const Row&)>& visit);

/// A field's text, cut or filled with blanks to the width that the lists give it.
std::string fieldIn(const Row& vehicle, std::string_view field, std::size_t width);
/// Year, make, model and body in columns.
std::string baseDescription(const Row& vehicle);
/// The number that the field begins with, in the column of an amount.
std::string amountOf(const Value& field, std::string_view picture = "$#####0.00");

}  // namespace office::veq
