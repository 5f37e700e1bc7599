#pragma once

#include "orvlog/reports/conditions.h"
#include "platform/forms/controls.h"

namespace office::orvlog {

/// Asks what a report is to cover, offering only the conditions that its kind has.
class ConditionsPanel {
public:
    ConditionsPanel(Container& window, ReportKind kind);

    Event<> onAccept;
    Event<PrintFormat> onFormatChosen;

    Conditions conditions() const;
    void hide() { panel_.setVisible(false); }

private:
    void addDates();
    TextBox& addDateBox(Frame& frame, Design design, const char* errorTitle, const std::string& whenEmpty);
    void addChoices();
    void addConditionsOfKind();
    void addButtons();
    void optPrtFmt_Click(PrintFormat format);

    OptionButton& printBy(PrintBy choice) const { return optPrtBy[static_cast<int>(choice)]; }

    ReportKind kind_;
    Panel& panel_;
    TextBox* txtBDT = nullptr;
    TextBox* txtEDT = nullptr;
    TextBox* txtKSMgr = nullptr;
    TextBox* txtModel = nullptr;
    CheckBox* chkAnnvYr = nullptr;
    /// In the order of Vehicles, PrintBy and PrintFormat.
    ControlArray<OptionButton> optVeh{"optVeh"};
    ControlArray<OptionButton> optPrtBy{"optPrtBy"};
    ControlArray<OptionButton> optPrtFmt{"optPrtFmt"};
};

}  // namespace office::orvlog
