#pragma once

#include <string>
#include <string_view>

#include "orvlog/reports/report_kind.h"

namespace office::orvlog {

/// In place of a manager's code or a salesperson's name.
inline constexpr char everyone[] = "ALL";
inline constexpr char earliestDate[] = "01/01/1900";

enum class Vehicles { New, Used, All };
enum class PrintBy { Dealership, Salesperson, ASM };
enum class PrintFormat { Lines, Labels };

/// What a report is asked for. Texts are as they stand in their boxes.
struct Conditions {
    ReportKind kind = ReportKind::KSLog;
    std::string begin = earliestDate;
    std::string end;
    Vehicles vehicles = Vehicles::All;
    PrintBy printBy = PrintBy::Dealership;
    std::string manager = everyone;
    std::string model;
    PrintFormat format = PrintFormat::Lines;
    bool includeYear = false;

    bool bySalesperson() const { return printBy == PrintBy::Salesperson; }
};

constexpr std::string_view captionOf(Vehicles vehicles) {
    return vehicles == Vehicles::New ? "New" : vehicles == Vehicles::Used ? "Used" : "New and Used";
}

}  // namespace office::orvlog
