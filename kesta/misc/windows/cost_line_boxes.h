#pragma once

#include "kesta/foundation/deal_side.h"
#include "kesta/misc/configuration.h"
#include "platform/forms/controls.h"

namespace office::kesta {

/// The frame of the configuration that edits the three cost lines of one side's recap. Ranges and titles are stored
/// as their boxes are left; the default costs wait for OK.
class CostLineBoxes {
public:
    CostLineBoxes(Frame& frame, const DealSide& side);

    void load();
    void store(SkippedSteps& steps) const;

private:
    struct Names;

    void addLine(Frame& frame, int index);
    void governRangeBox(TextBox& box, const Trap& trap, int index, RangeEnd end);
    void storeTitle(int index);
    CostLineSetting& lineOf(int index) const;

    const DealSide& side_;
    const Names& names_;
    /// Member i of each is cost line i + 1.
    ControlArray<TextBox> firstRows_, lastRows_, titles_, costs_;
};

}  // namespace office::kesta
