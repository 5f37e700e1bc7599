#include "common/windows/password_window.h"

#include "common/startup_password.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office {
namespace {

constexpr char noPasswordSet[] =
    "The settings ask for a start-up password, but none has been set.\n\n"
    "Run the command set-password in the office folder, then start this program again.";

class frmPW : public Window {
public:
    frmPW();

    bool passed() const { return passed_; }

private:
    void Command1_Click();

    bool passed_ = false;

    TextBox& Text1 = add<TextBox>({.name = "Text1", .at = {1200, 780, 2280, 315}, .password = true});
    Button& Command1 =
        add<Button>({.name = "Command1", .at = {1200, 1305, 1080, 375}, .text = "OK", .isDefault = true});
    Button& Command2 = add<Button>({.name = "Command2", .at = {2400, 1305, 1080, 375}, .text = "Cancel"});
};

frmPW::frmPW() : Window({.name = "frmPW", .text = programTitle()}) {
    setClientSize(3720, 1890);
    add<Label>({.name = "Label1",
                .at = {240, 180, 3240, 420},
                .text = programTitle(),
                .font = {.size = 14, .bold = true},
                .align = Align::Centre});
    add<Label>({.name = "Label2", .at = {240, 780, 900, 315}, .text = "Password"});

    Command1.onClick("", [this] { Command1_Click(); });
    Command2.onClick("", [this] { unload(); });
}

void frmPW::Command1_Click() {
    passed_ = StartupPassword().accepts(Text1.text());
    if (passed_) return unload();
    showMessage({"PASSWORK INCORRECT"});
    Text1.setText("");
    Text1.setFocus();
}

}  // namespace

bool askStartupPassword() {
    frmPW window;
    trapped("", [&] {
        if (!StartupPassword().isSet()) return showMessage({noPasswordSet, "", Icon::Exclamation});
        window.showModal();
    });
    return window.passed();
}

}  // namespace office
