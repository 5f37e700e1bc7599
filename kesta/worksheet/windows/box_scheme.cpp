#include "kesta/worksheet/windows/box_scheme.h"

#include "kesta/tabs/typed_fields.h"
#include "kesta/worksheet/windows/special_keys.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

namespace office::kesta {
namespace {

template <typename Box>
void takeFieldKeys(Box& box, const Trap& trap, FieldCode field) {
    box.setReplacesAtStart(true);
    box.onKeyPress(trap, [field](int& keyAscii) { ValidKey(field, keyAscii, Program::Kesta); });
}

}  // namespace

void BoxScheme::governBox(auto& box, const Trap& trap, const BoxRules& rules) {
    box.onGotFocus(trap, [this, &box, onEnter = rules.onEnter] {
        if (onEnter) onEnter();
        remember(box);
    });
    box.onKeyDown(trap, [this, &box, check = rules.toggledByF8](Key& key) { keyDown(box, key, check); });
    box.onLostFocus(trap, [this, onLeave = rules.onLeave] {
        forget();
        if (onLeave) onLeave();
    });
}

void BoxScheme::govern(TextBox& box, const Trap& trap, const BoxRules& rules) {
    governBox(box, trap, rules);
    takeKeys(box, trap, rules.field);
}

void BoxScheme::govern(ComboBox& box, const Trap& trap, const BoxRules& rules) {
    governBox(box, trap, rules);
    takeKeys(box, trap, rules.field);
}

void BoxScheme::keyDown(Control& box, Key& key, CheckBox* toggledByF8) const {
    if (key.code == keys::del && (key.shift & keys::alt) != 0) {
        box.setText("");
    } else if (key.code == keys::function(10)) {
        box.setText(FocusText);
    } else if (key.code == keys::function(8)) {
        if (toggledByF8 != nullptr) toggledByF8->setChecked(!toggledByF8->checked());
    } else {
        SpecialKeys(key);
        return;
    }
    key.cancel();
}

void BoxScheme::takeKeys(TextBox& box, const Trap& trap, FieldCode field) {
    takeFieldKeys(box, trap, field);
}

void BoxScheme::takeKeys(ComboBox& box, const Trap& trap, FieldCode field) {
    takeFieldKeys(box, trap, field);
}

void takeCodeLetters(ComboBox& box, const Trap& trap, std::string_view letters) {
    box.setReplacesAtStart(true);
    box.setBackspaceReplaces(false);
    box.onKeyPress(trap, [letters](int& keyAscii) {
        if (keyAscii < keys::space) return;
        const char capital = upper(static_cast<char>(keyAscii));
        keyAscii = letters.find(capital) != std::string_view::npos ? capital : 0;
    });
}

void completeDate(TextBox& box) {
    Messages messages;
    box.setText(completedDate(box.text(), messages));
    showMessages(messages);
}

void makePickOnly(ComboBox& list, const Trap& trap) {
    list.onKeyDown(trap, [](Key& key) {
        SpecialKeys(key);
        if (key.code == keys::del) key.cancel();
    });
    list.onKeyPress(trap, [](int& keyAscii) { keyAscii = 0; });
}

void passOnlyArrows(Key& key) {
    if (key.code == keys::up || key.code == keys::down) return;
    SpecialKeys(key);
    key.cancel();
}

void passFocusOn(Control& control) {
    control.setEnabled(false);
    control.setEnabled(true);
}

}  // namespace office::kesta
