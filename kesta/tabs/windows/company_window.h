#pragma once

#include "kesta/tabs/windows/scaled_dialog.h"
#include "kesta/worksheet/windows/side_windows.h"

namespace office::kesta {

/// The addresses and numbers of the deal's finance company or lessor, to be corrected for this deal only.
class frmFinCo : public ScaledDialog {
public:
    explicit frmFinCo(CompanySource source);

private:
    struct Block;

    void layOutBlock(const Block& block);
    void addBox(int index, Rect at, std::size_t maxLength, std::string tip);
    void addCopyButton(int index, const char* caption, const Block& target);

    void loadListedCompany();
    void FillFinCo();
    void cmdFinOK_Click();

    /// Member i shows finCoValues[i].
    ControlArray<TextBox> txtFinCo{"txtFinCo"};
    ControlArray<Button> cmdCopy{"cmdCopy"};
    ControlArray<Label> lblSec{"lblSec"};
};

}  // namespace office::kesta
