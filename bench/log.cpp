// Each report of the whole log in its real window, from OK until the list is drawn.

#include <algorithm>
#include <cstdlib>

#include "bench/report_floor.h"
#include "bench/samples.h"
#include "orvlog/records/log_table.h"
#include "orvlog/reports/windows/report_window.h"
#include "platform/forms/application.h"
#include "platform/forms/screen.h"

namespace office::bench {
namespace {

using orvlog::ReportKind;

constexpr int dealCount = 100'000;

constexpr std::pair<const char*, ReportKind> reports[] = {
    {"f_and_i", ReportKind::KSLog},
    {"summary", ReportKind::Summary},
    {"gross_sales", ReportKind::GrossSales},
    {"commissions", ReportKind::Commissions},
    {"customers", ReportKind::Names},
    {"letters", ReportKind::Letters},
    {"anniversaries", ReportKind::Anniversaries},
    {"birthdays", ReportKind::Birthdays},
    {"service_contracts", ReportKind::ServiceContracts},
    {"models", ReportKind::Models},
};

/// The range ends on a year's last day, so that the lists that go by the day of the year leave nobody out.
void openConditions(ReportKind kind) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    startWindows("ORVLOG");
    setScreen({16000, 9000});
    orvlog::TodayDate = "12/31/2023";
    orvlog::RptKind = kind;
    Window& window = theWindow<orvlog::frmRpt>();
    window.show();
    window.find("txtModel")->setText(commonModel);
    repaintNow();
}

void listReport() {
    const Window& window = *frontWindow();
    dynamic_cast<Button&>(*window.find("cmdCndOK")).press();
    repaintNow();
    const auto isFilledList = [](Control* control) {
        const auto* list = dynamic_cast<ListBox*>(control);
        return list != nullptr && list->usable() && list->count() > 0;
    };
    if (std::ranges::none_of(window.controls(), isFilledList)) throw std::runtime_error("the report is empty");
}

}  // namespace

void addLogBenchmarks() {
    for (const auto& [name, kind] : reports) {
        compare(std::string("log/") + name, "ORV", reportRounds, reportTargets, [kind = kind] {
            return reportAndDump(orvlog::DbPath, makeLog, dealCount, listReport, [kind] { openConditions(kind); });
        });
    }
}

}  // namespace office::bench
