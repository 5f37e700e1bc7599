#pragma once

#include "kesta/misc/windows/misc_window.h"

namespace office::kesta {

/// Asks which printer and dealer the contract forms are for. An office with one printer is not asked.
class PrintFormsPanel : public MiscPanel {
public:
    explicit PrintFormsPanel(frmMisc& window);

    void load() override;

private:
    void cmdPrtOK_Click();
    void abandon() override;

    ControlArray<OptionButton> optPrtTo{"optPrtTo"};
    Frame& fraPrtTo;
    ListBox& lstDlrs;
};

}  // namespace office::kesta
