#pragma once

// The three frames of the stock report window. Each keeps its own controls in step and says what they ask for.

#include <string>

#include "platform/forms/controls.h"
#include "veq/reports/stock_list.h"

namespace office::veq {

/// In the order of the window's options.
enum class ReportKind { StockList, FullDisclosure, Waterfall };

/// Which report, and in which form.
class ReportsFrame {
public:
    ReportsFrame(Container& window, Rect place);

    ReportKind kind() const;
    ListLayout layout() const;
    bool currentRecordOnly() const { return kind() == ReportKind::FullDisclosure && chkOneRec.checked(); }

private:
    void optReport_Click();

    Frame& fraReports;
    ControlArray<OptionButton> optReport;
    CheckBox& chkInvoice;
    CheckBox& chk1Line;
    CheckBox& chkOneRec;
    Frame& fraOLOpts;
    ControlArray<OptionButton> optOLChg;
};

/// Which statuses.
class StatusFrame {
public:
    StatusFrame(Container& window, Rect place);

    bool all() const { return chkRptAll.checked(); }
    Statuses statuses() const { return {chkRptNew.checked(), chkRptUsed.checked(), chkRptOther.checked()}; }

private:
    CheckBox& addBox(const char* name, const char* caption, const char* tip, const char* trap);
    void followBox(const CheckBox& changed);

    Frame& fraRptTyp;
    CheckBox& chkRptAll;
    CheckBox& chkRptNew;
    CheckBox& chkRptUsed;
    CheckBox& chkRptOther;
    bool following_ = false;  ///< The boxes are being set by the program.
};

/// In which order.
class SortFrame {
public:
    SortFrame(Container& window, Rect place);

    /// Unchecked.
    std::string SortCd() const;
    void focusCode() { txtSort.setFocus(); }

private:
    void addCodeHelp();
    void OptSort_Click();
    void cmdSaveSort_Click();
    void cmdClearSort_Click();
    bool standard() const;

    Frame& fraSort;
    ControlArray<OptionButton> OptSort;
    TextBox& txtSort;
    Button& cmdSaveSort;
    Button& cmdClearSort;
};

}  // namespace office::veq
