#include "kesta/forms/forms_list.h"

#include "common/using.h"
#include "platform/files/item_reader.h"

namespace office::kesta {
namespace {

constexpr char formsFolder[] = ".\\FORMS\\";
constexpr std::size_t mostDigits = 2;

enum CompanySlot { Contract = 1, Provide, Worksheet };

struct Form {
    std::string description;
    std::string entry;
};

Form withCompanyProgram(const Form& form, int place, const Deal& deal) {
    switch (place) {
        case Contract:
            return deal.LseMode ? Form{"LEASE CONTRACT", deal.LseContract} : Form{form.description, deal.FinContract};
        case Provide: return {form.description, deal.LseMode ? deal.LseProvide : deal.FinProvide};
        case Worksheet: return deal.LseMode ? Form{form.description, deal.LseWrksht} : Form{};
        default: return form;
    }
}

bool isOffered(const Form& form, const Deal& deal) {
    const bool retailOnly = form.entry.starts_with('D');
    const bool leaseOnly = form.entry.starts_with('Y') || form.entry.starts_with('Z');
    return !isBlank(form.description) && !(deal.LseMode ? retailOnly : leaseOnly);
}

}  // namespace

std::vector<ListedForm> listForms(const Deal& deal) {
    std::vector<ListedForm> forms;
    // The menu opens on whatever could be read.
    failureOf([&] {
        ItemReader file = ItemReader::open(formsFile);
        const double count = file.number();
        for (int place = 1; place <= count; ++place) {
            const Form form = withCompanyProgram({file.text(), file.text()}, place, deal);
            if (isOffered(form, deal))
                forms.push_back({" " + Using("##", forms.size() + 1) + ") " + form.description, form.entry});
        }
    });
    return forms;
}

FormProgram formProgramOf(std::string_view entry) {
    const std::string name = trimRight(before(entry, "/"));
    const std::string path = formsFolder + name;
    if (name.empty() || contains(entry, "\\")) throw RuntimeError(ErrorCode::FileNotFound, path);

    const std::string number = after(entry, "/");
    if (number.empty() || !isDigit(number.front())) return {path};
    return {path, toInteger(Val(number))};
}

std::string ListedForm::description() const {
    return after(line, ") ");
}

FormProgram formProgramOf(const ListedForm& form) {
    if (isBlank(before(form.entry, "/"))) {
        throw RuntimeError(static_cast<int>(ErrorCode::FileNotFound),
                           "No program is set for the form \"" + form.description() + "\".");
    }
    return formProgramOf(form.entry);
}

std::optional<int> TypedNumber::take(char key, int lineCount) {
    if (isDigit(key)) {
        if (digits_.size() == mostDigits) return std::nullopt;
        digits_ += key;
    } else {
        if (digits_.empty()) return std::nullopt;
        digits_.pop_back();
    }

    if (Val(digits_) > lineCount) digits_.clear();
    const int line = digits_.empty() ? 1 : toInteger(Val(digits_));
    return line >= 1 && line <= lineCount ? std::optional(line) : std::nullopt;
}

}  // namespace office::kesta
