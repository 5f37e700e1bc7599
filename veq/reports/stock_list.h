#pragma once

#include "veq/reports/report.h"

namespace office::veq {

/// What ends the description in the one-line form; in the order of the window's options.
enum class OneLineChoice {
    Serial,
    Odometer,
    Color,
    Cylinders,
    ColorOdometer,
    ColorCylinders,
    CylindersOdometer,
    Comment,
    CommentDateIn
};

struct ListLayout {
    bool CostFlg = false;  ///< Prints the invoice: below the price, or in its place in the one-line form.
    bool OneLine = false;
    OneLineChoice choice = OneLineChoice::Comment;
};

/// The vehicles with their prices or invoices, and a total for each section.
ReportPages StockList(const Database& inventory, const ReportRequest& request, const Order& order,
                      const ListLayout& layout);

}  // namespace office::veq
