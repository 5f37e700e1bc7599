#pragma once

#include "kesta/worksheet/windows/box_scheme.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// The free lines of the open deal's purchase order. Each is stored as it is left.
class frmPOInfo : public Window {
public:
    frmPOInfo();

private:
    Label& addCaption(Design design);
    void addConditionLines();
    void addOptionLines();
    void bind(TextBox& line, const Trap& trap, std::string& variable);

    void Form_Load();
    void AdjToScreen();
    void txtCndWarr_KeyDown(Key& key);
    void setCondition(int number, std::string_view text);

    BoxScheme scheme_;
    Label* lblASIS = nullptr;
    ControlArray<TextBox> txtCndWarr{"txtCndWarr"};
    ControlArray<TextBox> txtDlrAdd{"txtDlrAdd"};
};

}  // namespace office::kesta
