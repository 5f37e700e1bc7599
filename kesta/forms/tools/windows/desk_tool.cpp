#include "kesta/forms/tools/windows/desk_tool.h"

namespace office::kesta {

LetterTool::LetterTool(Window& window, const ToolPanel::Plan& plan, std::string_view title, const Wording& addressee,
                       Twips captionsEnd)
    : DeskTool(window, plan) {
    constexpr Twips top = 200;
    panel_.hiddenHeading(title);
    panel_.startLine(3460, top);
    date_ = &panel_.entry(ToolPanel::figureWidth, Align::Centre);
    panel_.lead(addressee.before, 420, top);
    customer_ = &panel_.entry(2800);
    date_->setText(KSFlags.deal.RunDate);
    customer_->setText(buyerName(KSFlags.deal));
    panel_.startRows(captionsEnd, 660, 300);
}

void LetterTool::addButtons(const Trap& printTrap, const std::function<std::string()>& sheet) {
    panel_.printButton({1160, 3280}, printTrap, sheet);
    panel_.exitButton({.at = {2700, 3280}, .text = "&EXIT"});
}

void LetterTool::fitScreen() {
    sizeWindow(2, 1.7142);
    panel_.AdjToScreen(window_.width() - 220, fractionOf(window_.height(), 1.12299));
}

}  // namespace office::kesta
