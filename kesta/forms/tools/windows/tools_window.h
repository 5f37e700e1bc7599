#pragma once

#include <memory>

#include "kesta/forms/tools/windows/desk_tool.h"

namespace office::kesta {

/// Shows the desk tool that FormMode names: 'D' disclosure, 'G' gas mileage, 'T' time value of money, 'C' cents per
/// day, 'R' payment roll or 'M' mortgage comparison. Only the roll changes the deal.
class frmTools : public Window {
public:
    frmTools();

private:
    void Form_Load();

    std::unique_ptr<DeskTool> tool_;
};

}  // namespace office::kesta
