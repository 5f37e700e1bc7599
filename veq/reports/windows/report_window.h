#pragma once

#include <optional>

#include "common/windows/retry_trap.h"
#include "platform/forms/window.h"
#include "veq/records/windows/record_window.h"
#include "veq/reports/windows/choice_frames.h"

namespace office::veq {

/// Prints the stock list, the full disclosure or the waterfall. Its tag is the stock number of the current record.
/// The record window is read-only while this is open, and is released when it unloads.
class frmStkList : public Window {
public:
    explicit frmStkList(frmRec& records);

private:
    /// After a failure the window stays, so that the user can try again. Cancelling for lack of paper is none.
    enum class Outcome { Ended, Failed };

    void cmdPrint_Click();
    void Form_Unload();

    Outcome printReport();
    std::optional<Order> chosenOrder() const;
    ReportPages buildReport(const Order& order);
    Outcome sendPages(ReportPages pages, RetryTrap& trap);

    frmRec& records_;
    ReportsFrame reports_;
    StatusFrame statuses_;
    SortFrame sort_;
    CheckBox& chkPaper;
    Label& lblPrint;
    ProgressBar& PgrPrint;
};

}  // namespace office::veq
