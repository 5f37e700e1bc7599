#pragma once

#include <functional>
#include <string>

#include "common/valid_key.h"
#include "platform/forms/controls.h"

namespace office::kesta {

/// What sets one box apart within the scheme.
struct BoxRules {
    FieldCode field = FieldCode::Text;
    std::function<void()> onEnter;  ///< May rewrite the text before it is remembered.
    std::function<void()> onLeave;
    CheckBox* toggledByF8 = nullptr;
};

/// How the deal desk's boxes take typing: the first key replaces the whole text, Alt+Delete empties the box, F10 brings
/// back what it held when it was entered, and other keys go to SpecialKeys. Each window has one.
class BoxScheme {
public:
    void govern(TextBox& box, const Trap& trap, const BoxRules& rules);
    void govern(ComboBox& box, const Trap& trap, const BoxRules& rules);

    // The scheme's steps, for a box that follows it only in part or only at times.
    void remember(const Control& box) { FocusText = box.text(); }
    void forget() { FocusText.clear(); }
    void keyDown(Control& box, Key& key, CheckBox* toggledByF8 = nullptr) const;
    /// The box takes the keys of its field, and the first key typed at its start replaces its text.
    static void takeKeys(TextBox& box, const Trap& trap, FieldCode field);
    static void takeKeys(ComboBox& box, const Trap& trap, FieldCode field);

private:
    void governBox(auto& box, const Trap& trap, const BoxRules& rules);

    std::string FocusText;
};

/// For a combo of one-letter codes: takes only `letters`, in either case, as capitals. The first typed at its start
/// replaces the code, and Backspace only edits. `letters` must outlive the combo.
void takeCodeLetters(ComboBox& box, const Trap& trap, std::string_view letters);

/// For a date box that is being left: completes its date, or empties it after a message. A blank box stays blank.
void completeDate(TextBox& box);

/// Makes a list refuse every character, and sends its keys to SpecialKeys.
void makePickOnly(ComboBox& list, const Trap& trap);

/// For a list that only Up and Down may change: any other key goes to SpecialKeys and no further.
void passOnlyArrows(Key& key);

/// Hands the focus from a control that has it to the next tab stop.
void passFocusOn(Control& control);

}  // namespace office::kesta
