#pragma once

#include "platform/forms/window.h"
#include "veq/records/windows/record_window.h"

namespace office::veq {

/// Prints the stock card of the vehicle that the record window shows, and keeps that window disabled meanwhile.
class frmInsertForm : public Window {
public:
    explicit frmInsertForm(frmRec& records);

private:
    void cmdOK_Click();

    frmRec& records_;
};

}  // namespace office::veq
