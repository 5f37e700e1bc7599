#include "orvlog/reports/windows/list_layouts.h"

namespace office::orvlog {
namespace {

const ListLayout ksLog{
    .panel = PanelKind::KSLog,
    .list = "lstKSLog",
    .labels = "lblFLg",
    .dates = "lblKSLogDT",
    .heads = {{5, "Date", 0, 1, 5, Align::Left},
              {6, "Name", 0, 7, 21, Align::Left},
              {7, "Stock #", 0, 23, 30, Align::Left},
              {8, "Vehicle Description", 0, 32, 57, Align::Left},
              {9, "Fin.", 0, 59, 61, Align::Left},
              {10, "Src.", 0, 62, 66, Align::Left},
              {11, "Term", 1, 10, 15},
              {12, "APR", 1, 17, 24},
              {13, "Fin. Reserve", 1, 25, 34},
              {14, "Srv. Reserve", 1, 35, 44},
              {15, "Credit Life", 1, 45, 54},
              {16, "Disability", 1, 55, 64},
              {17, "Other Profit", 1, 65, 74},
              {18, "Deal Total", 1, 75, 84}},
    .feet =
        {{{19, "Total", 0, 10, 24}, "lblKSLogTtl", 26, "000000.00 000000.00 000000.00 000000.00 000000.00 000000.00"}},
};

const ListLayout summary{
    .panel = PanelKind::Summary,
    .list = "lstSum",
    .labels = "lblSum",
    .dates = "lblSumDT",
    .heads = {{4, "Totals", 0, 1, 19},
              {5, "New", 0, 21, 28},
              {6, "Used", 0, 31, 38},
              {7, "Total", 0, 41, 48},
              {8, "New", 0, 52, 59},
              {9, "Used", 0, 62, 69},
              {10, "Total", 0, 72, 79}},
};

const ListLayout grossSales{
    .panel = PanelKind::GrossSales,
    .list = "lstGSR",
    .labels = "lblGSR",
    .dates = "lblGSDT",
    .heads = {{4, "Date", 0, 1, 5, Align::Left},
              {5, "Name", 0, 7, 16, Align::Left},
              {6, "Vehicle Description", 0, 18, 50, Align::Left},
              {7, "Gross", 0, 52, 60},
              {8, "Pack", 0, 62, 70},
              {9, "Net", 0, 72, 80}},
    .feet = {{{10, "Total", 0, 40, 50}, "lblGSRTtl", 52, "000000.00 000000.00 000000.00"}},
};

const ListLayout commissions{
    .panel = PanelKind::Commissions,
    .list = "lstComm",
    .labels = "lblComm",
    .dates = "lblCommDT",
    .heads = {{4, "Salesperson", 1, 1, 20, Align::Left},
              {5, "Total New", 1, 22, 31},
              {6, "Total Used", 1, 32, 41},
              {7, "Total New", 0, 43, 54},
              {8, "Commissions", 1, 43, 54},
              {9, "Total Used", 0, 56, 67},
              {10, "Commissions", 1, 56, 67},
              {11, "Total", 0, 69, 80},
              {12, "Commissions", 1, 69, 80}},
    .feet = {{{13, "Total", 0, 10, 21}, "lblCommTtl", 23}, {{14, "Average Commission", 1, 20, 43}, "lblCommAv", 45}},
};

const ListLayout customers{.panel = PanelKind::Customers, .list = "lstAny", .labels = "lblAnyRpt", .dates = "lblAnyDT"};

}  // namespace

const ListLayout& listLayoutOf(ReportKind kind) {
    switch (kind) {
        case ReportKind::KSLog: return ksLog;
        case ReportKind::Summary: return summary;
        case ReportKind::GrossSales: return grossSales;
        case ReportKind::Commissions: return commissions;
        default: return customers;
    }
}

}  // namespace office::orvlog
