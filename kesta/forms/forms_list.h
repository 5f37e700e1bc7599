#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/deal.h"

namespace office::kesta {

/// A count, then a description and a program entry for each form. The first three forms take their program from the
/// deal's company. An entry that starts with "D" is for retail deals only, one with "Y" or "Z" for leases only.
inline constexpr char formsFile[] = ".\\FORMS.TXT";

struct ListedForm {
    std::string line;   ///< As the menu shows it, with its number.
    std::string entry;  ///< A program of the forms folder, and perhaps "/" and a number for it.

    /// The form's name, without its number.
    std::string description() const;
    bool operator==(const ListedForm&) const = default;
};

/// The forms that this kind of deal can print. Never raises: the list ends where the file does.
std::vector<ListedForm> listForms(const Deal& deal);

struct FormProgram {
    std::string path;
    Integer argument = 0;

    bool operator==(const FormProgram&) const = default;
};

/// An entry that is blank, or could lead out of the forms folder, raises as a missing program does.
FormProgram formProgramOf(std::string_view entry);
/// The program of a form of the menu. One that names no program raises that none is set for it.
FormProgram formProgramOf(const ListedForm& form);

/// The number that is typed to pick a line of the menu.
class TypedNumber {
public:
    /// Takes a digit or Backspace, and answers the line (from 1) that is to be picked, if any is.
    std::optional<int> take(char key, int lineCount);
    const std::string& text() const { return digits_; }

private:
    std::string digits_;
};

}  // namespace office::kesta
