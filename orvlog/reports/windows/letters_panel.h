#pragma once

#include <vector>

#include "orvlog/reports/letters.h"
#include "orvlog/reports/windows/panel_design.h"

namespace office::orvlog {

/// Lists the customers, and holds the letter to the one picked so that it can be edited and printed.
class LettersPanel {
public:
    LettersPanel(Container& window, LetterKind kind);

    void open();
    void fill(Addressees addressees);

private:
    void cmdLtrOK_Click();
    void cmdPrtLtr_Click();

    LetterKind kind_;
    /// One for each item of the list.
    Addressees addressees_;
    Panel& panel_;
    ListBox& lstLTR;
    Button& cmdLtrOK;
    TextBox& txtLTR;
};

}  // namespace office::orvlog
