#include "kesta/worksheet/windows/screen_grid.h"

#include <cmath>

namespace office::kesta {
namespace {

constexpr Twips topMargin = 90;
constexpr Twips rowPitch = 280;
constexpr Twips rowHeight = 240;
constexpr Twips bracketWidth = 90;
constexpr Twips calcCheckWidth = 580;

/// Controls in this font grow on a large screen.
const Font gridFont = {.name = "MS Serif", .size = 6.75};

}  // namespace

void CalcSwitch::setVisible(bool visible) const {
    opening.setVisible(visible);
    check.setVisible(visible);
    closing.setVisible(visible);
}

Design ScreenGrid::placed(Design design, Column column, double row) const {
    const Twips top = topMargin + static_cast<Twips>(std::lround(row * rowPitch));
    design.at = {column.left, top, column.right - column.left, design.at.height > 0 ? design.at.height : rowHeight};
    design.tag = code_ + "W%";
    if (design.font == Font()) design.font = gridFont;
    return design;
}

Label& ScreenGrid::caption(std::string_view text, const FigureColumn& column, double row, std::string_view name) {
    return add<Label>({.name = std::string(name), .text = std::string(text), .align = Align::Right}, column.caption,
                      row);
}

Label& ScreenGrid::percentSign(const FigureColumn& column, double row, std::string_view name) {
    const Twips left = column.figure.right + 20;
    return add<Label>({.name = std::string(name), .text = "%"}, {left, left + 160}, row);
}

Label& ScreenGrid::result(Design design, Column column, double row) {
    design.backColour = resultColour;
    design.border = true;
    return add<Label>(design, column, row);
}

Label& ScreenGrid::result(std::string_view caption, std::string_view name, const FigureColumn& column, double row) {
    if (!caption.empty()) this->caption(caption, column, row);
    return result({.name = std::string(name), .text = "0.00", .align = Align::Right}, column.figure, row);
}

Label& ScreenGrid::payment(std::string_view caption, std::string_view name) {
    constexpr Column column = {7200, grid::rightSide.right};
    heading({.text = std::string(caption)}, column, grid::paymentRow);
    return add<Label>({.name = std::string(name),
                       .at = {.height = 570},
                       .text = "0.00",
                       .font = {.size = 20, .bold = true},
                       .align = Align::Centre,
                       .foreColour = colours::white,
                       .backColour = headingColour},
                      column, grid::paymentRow + 0.87);
}

ComboBox& ScreenGrid::picker(Design design, Column column, double row) {
    design.at.height = rowPitch;
    return add<ComboBox>(design, column, row);
}

CheckBox& ScreenGrid::check(Design design, Column column, double row) {
    design.tabStop = false;
    return add<CheckBox>(design, column, row);
}

CalcSwitch ScreenGrid::calcSwitch(const Design& opening, Design check, std::string_view closingName, Column column,
                                  double row) {
    const Twips checkRight = column.right - bracketWidth;
    const Twips checkLeft = checkRight - calcCheckWidth;
    check.text = "Calc";
    check.checked = true;
    const CalcSwitch added = {
        add<Label>(opening, {column.left, checkLeft}, row),
        this->check(check, {checkLeft, checkRight}, row),
        add<Label>({.name = std::string(closingName), .text = ")", .align = Align::Right}, {checkRight, column.right},
                   row),
    };
    added.opening.setAlign(Align::Right);
    added.closing.setTag(code_ + "L%");
    calcSwitches_.push_back(added);
    return added;
}

Label& ScreenGrid::heading(Design design, Column column, double row) {
    design.font = gridFont;
    design.font.bold = true;
    design.align = Align::Centre;
    design.foreColour = headingColour;
    return add<Label>(design, column, row);
}

void ScreenGrid::rule(std::string_view name, Column column, const Label& heading) {
    const Rect at = {column.left, heading.top() + heading.height() / 2, column.right - column.left, 0};
    rules_.push_back({panel_.add<Line>({.name = std::string(name), .at = at, .tag = code_ + "W%"}), heading});
}

void ScreenGrid::divideSides() {
    const Twips middle = (grid::amounts.figure.right + grid::rightSide.left) / 2;
    divider_ = &panel_.add<Line>({.at = {middle, topMargin, 0, grid::designHeight - 2 * topMargin}, .tag = code_});
}

void ScreenGrid::closeUp() const {
    for (const auto& [opening, check, closing] : calcSwitches_) {
        check.move({closing.left() - calcCheckWidth, check.top(), calcCheckWidth, check.height()});
        opening.setWidth(check.left() - opening.left() - 30);
    }
    for (const auto& [line, heading] : rules_) line.setTop(heading.top() + heading.height() / 2);
    divider_->setHeight(panel_.height() - 2 * divider_->top());
}

}  // namespace office::kesta
