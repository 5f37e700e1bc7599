#pragma once

#include <string>
#include <string_view>

#include "common/help_topic.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office {

/// The about box and the viewer of one help topic, as wide as the screen and as high as the program's main window:
///
///     frmHelp(Program::Kesta, ".\\KS_HLP.RTF/S02E02", height()).showModal();
///     frmHelp(Program::Veq, aboutTopic, height()).showModal();
class frmHelp : public Window {
public:
    frmHelp(Program program, std::string_view topic, Twips height);

private:
    void layOutForDealDesk();
    void layOutForRecords();
    void addRecordBarPicture();
    void cmdExit_KeyDown(Key& key);
    void cmdHlpPrint_Click();

    std::string HelpTopic;

    RichTextBox& RichTextBox1 =
        add<RichTextBox>({.name = "RichTextBox1", .font = {.name = "Courier", .size = 9.75}, .tabStop = false});
    Button& cmdExit = add<Button>({.name = "cmdExit", .text = "EXIT"});
};

}  // namespace office
