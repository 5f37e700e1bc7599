#pragma once

#include <string_view>

#include "kesta/foundation/deal.h"
#include "kesta/tabs/windows/scaled_dialog.h"
#include "kesta/worksheet/windows/box_scheme.h"

namespace office::kesta {

/// Works out a retail deal's balloon from the MSRP, a factor and the miles. The figures stay in the deal however the
/// window is closed; Cancel takes only the balloon away.
class frmBLN : public ScaledDialog {
public:
    frmBLN();

private:
    struct Figure;

    template <typename Number>
    TextBox& addFigure(int row, Number Deal::*variable, const Figure& figure);
    Label& addResult(int row, const char* name, const char* caption);
    Button& addButton(int column, Design design);

    void Form_Load();
    /// Works the balloon out again and shows it.
    void BlnUpdate();

    BoxScheme scheme_;
    Label& lblMaxBLN;
    Label& lblExMlChg;
    TextBox* txtBLN = nullptr;
};

}  // namespace office::kesta
