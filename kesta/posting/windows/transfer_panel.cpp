#include "kesta/posting/windows/transfer_panel.h"

namespace office::kesta {
namespace {

constexpr Twips margin = 120;
constexpr Twips buttonWidth = 990;
constexpr Twips buttonHeight = 315;

}  // namespace

Rect TransferPanel::acceptPlace() const {
    return {margin, panel_.height() - margin - buttonHeight, buttonWidth, buttonHeight};
}

Button& TransferPanel::addAccept(Design design) {
    design.at = acceptPlace();
    return panel_.add<Button>(design);
}

void TransferPanel::addExitButton(ButtonIndex index, std::string_view tip) {
    Rect place = acceptPlace();
    place.left = panel_.width() - margin - buttonWidth;
    addExit(index, place).setTip(tip);
}

void TransferPanel::closeAfter(const std::function<void()>& transfer) {
    const auto failure = failureOf(transfer);
    window_.unload();
    if (failure) throw RuntimeError(*failure);
}

}  // namespace office::kesta
