#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"

namespace office::kesta {

/// The store window's view of the pending-deal index, one row at a time. The index is open only while it is shown.
class FindPanel {
public:
    static constexpr char layoutCode[] = "L:";

    FindPanel(Container& window, Twips left, Twips top);

    void onAccept(const std::function<void()>& accept) { cmdOK.onClick("S/R - OK CMD", accept); }

    /// Shows the row of that buyer, or failing that one whose name comes later.
    void find(std::string_view lastName);
    /// Hides the panel, and answers the stock number that it showed.
    std::string close();
    /// After scaling.
    void alignStockNumber();

    Frame& fraLName;

private:
    Label& addField(const char* name, const char* field, Rect at, const char* tag);
    Button& addButton(int place, Design design);
    void step(bool (DataControl::*move)(), Button& pressed, Button& opposite);

    DataControl& dtaDeal;
    Label& lblLNStk;
    Label& lblLastNm;
    Button& cmdOK;
    Button& cmdPrevious;
    Button& cmdNext;
};

}  // namespace office::kesta
