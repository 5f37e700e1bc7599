#pragma once

#include "kesta/forms/forms_list.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {

/// The forms menu. Once it has started a form's program it closes, with the worksheet's tag set to frmKesta::exitTag.
class frmMenu : public Window {
public:
    explicit frmMenu(frmKesta& desk);

private:
    void Form_Load();
    void layOut();
    void lstForms_KeyPress(int& keyAscii);
    void cmdDoForm_Click();
    void undoPrintSettings();

    frmKesta& desk_;
    std::vector<ListedForm> forms_;
    TypedNumber typedNumber_;

    ListBox& lstForms;
    Button& cmdDoForm;
    Button& cmdCancel;
    Label& lblFrmNbr;
};

}  // namespace office::kesta
