#pragma once

#include <string>
#include <vector>

#include "orvlog/reports/conditions.h"
#include "orvlog/reports/windows/panel_design.h"

namespace office::orvlog {

/// The print conditions, which lie over the report's panel. The choices stay from one printing to the next.
class PrintPanel {
public:
    explicit PrintPanel(Container& window);

    Event<> onPrint;
    /// After printing, too.
    Event<> onClose;

    /// Offers the choices that apply to such a report.
    void open(const Conditions& conditions);
    void listSalespeople(std::vector<std::string> names);
    void setContinuous(bool continuous) { chkCont.setChecked(continuous); }

    bool continuous() const { return chkCont.checked(); }
    bool compressed() const { return chkOkiComp.checked(); }
    const std::string& salesperson() const { return cboSM.text(); }

private:
    void addBorder();
    void cmdPrtExit_Click();

    Panel& panel_;
    CheckBox& chkCont;
    CheckBox& chkOkiComp;
    Label& lblSalesperson;
    ComboBox& cboSM;
    Button& cmdPrtLbls;
};

/// Asks whether the label stock is loaded. False: the user cancelled.
[[nodiscard]] bool labelsAreReady();

}  // namespace office::orvlog
