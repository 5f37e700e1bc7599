#pragma once

#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "veq/records/settings.h"

namespace office::veq {

/// Edits the settings. It reads their file afresh on opening; OK makes the new values live and writes them.
class VeqSetup : public Window {
public:
    explicit VeqSetup(Settings& settings);

private:
    struct OptionBox {
        CheckBox& box;
        bool Settings::*setting;
    };
    struct ValueBox {
        TextBox& box;
        std::string Settings::*setting;
    };

    void addOptions();
    void addWebColours();
    void addWebOptions();
    void addWebSite();
    void addButtons();

    void Form_Load();
    void cmdOK_Click();
    void takeWebSettings();

    Settings& settings_;
    Panel& pbxInvFlags;
    Frame& fraWebPage;
    TextBox& Text1;
    std::vector<OptionBox> options_;
    std::vector<OptionBox> webOptions_;
    std::vector<ValueBox> webColours_;
    std::vector<ValueBox> webSite_;
};

}  // namespace office::veq
