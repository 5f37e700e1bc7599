#pragma once

#include "kesta/posting/windows/transfer_panel.h"

namespace office::kesta {

/// Stores the open deal, adds it to the F&I log, and finalizes the deal once its row is stored.
class LogExportPanel : public TransferPanel {
public:
    explicit LogExportPanel(frmMisc& window);

    void load() override;

private:
    CheckBox& addCheck(int row, const char* name, const char* caption, const char* tip);
    void cmdOrvExpt_Click();

    TextBox& txtDelDT;
    CheckBox& chkDelivered;
    CheckBox& chkLAHElig;
    CheckBox& chkSCElig;
};

/// Adds the open deal's retail side to the loan database, under a loan number that starts as the stock number.
class LoanExportPanel : public TransferPanel {
public:
    explicit LoanExportPanel(frmMisc& window);

    void load() override;

private:
    void cmdPKExpt_Click();

    TextBox& txtLoanNbr;
};

}  // namespace office::kesta
