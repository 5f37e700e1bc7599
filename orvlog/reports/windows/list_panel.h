#pragma once

#include <vector>

#include "orvlog/reports/conditions.h"
#include "orvlog/reports/report.h"
#include "orvlog/reports/windows/list_layouts.h"

namespace office::orvlog {

/// Shows a report: its conditions, its lines in fixed pitch under their column heads, and its totals.
class ListPanel {
public:
    ListPanel(Container& window, ReportKind kind);

    Event<> onPrint;

    /// Shows the panel with its list still empty.
    void open(const Conditions& conditions);
    /// The list reads the report for as long as it is shown.
    void fill(const Report& report);
    /// While the print conditions lie over it.
    void suspend() { panel_.setEnabled(false); }
    void resume();

private:
    void addConditionLabels();
    void addList();
    void addButtons();
    void addCaption(const ColumnCaption& caption, Twips firstRowTop);

    const ListLayout& layout_;
    Panel& panel_;
    ControlArray<Label> labels_{layout_.labels};
    ControlArray<Label> dates_{layout_.dates};
    Label* lblKSMgr = nullptr;
    ListBox* list_ = nullptr;
    std::vector<Label*> feet_;
    Button* cmdExit = nullptr;
};

}  // namespace office::orvlog
