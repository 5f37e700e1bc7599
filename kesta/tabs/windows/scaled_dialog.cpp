#include "kesta/tabs/windows/scaled_dialog.h"

#include "common/windows/window_scaler.h"

namespace office::kesta {

Design ScaledDialog::stretched(Design design) const {
    design.tag = layoutCode_ + "W%";
    return design;
}

void ScaledDialog::addCaption(const Control& field, std::string_view text, Twips width) {
    constexpr Twips gap = 50;
    add<Label>(stretched({.at = {field.left() - gap - width, field.top(), width, field.height()},
                          .text = std::string(text),
                          .align = Align::Right}));
}

void ScaledDialog::takeShareOfScreen(double widthDivisor, double heightDivisor) {
    resize(static_cast<Twips>(screen().width / widthDivisor), static_cast<Twips>(screen().height / heightDivisor));
    WindowScaler(*this).AdjToScreen({.areas = {{layoutCode_, *this}}, .sizeRule = enlargeShortControls});
}

}  // namespace office::kesta
