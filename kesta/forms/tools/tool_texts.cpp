#include "kesta/forms/tools/tool_texts.h"

namespace office::kesta {
namespace {

template <typename Number>
void takeIfItFits(std::string_view text, Number& variable, Number (*convert)(double)) {
    failureOf([&] { variable = convert(numberShown(text)); });
}

}  // namespace

std::string Wording::ending(std::string_view figure) const {
    return after.empty() ? std::string(figure) : std::string(figure).append(" ").append(after);
}

std::string Wording::around(std::string_view figure) const {
    return std::string(before) + " " + ending(figure);
}

std::string buyerName(const Deal& deal) {
    return trimRight(deal.By.FirstMI) + " " + deal.By.LName;
}

std::string dollars(const Decimal& amount) {
    return Format(amount, "$###,##0.00");
}

std::string wholeDollars(Currency amount) {
    return Format(amount, "$###,##0");
}

double numberShown(std::string_view text) {
    return Val(replaceAll(text, "$", ""));
}

void takeNumber(std::string_view text, Integer& variable) {
    takeIfItFits(text, variable, toInteger);
}

void takeNumber(std::string_view text, Long& variable) {
    takeIfItFits(text, variable, toLong);
}

void takeNumber(std::string_view text, Single& variable) {
    takeIfItFits(text, variable, toSingle);
}

void takeNumber(std::string_view text, Currency& variable) {
    takeIfItFits(text, variable, Currency::fromDouble);
}

std::string PrtValue(std::string_view text, std::size_t width) {
    return alignRight(trimLeft(text), width);
}

ColumnWriter letterhead(std::string_view title, std::string_view date, std::string_view addressee) {
    ColumnWriter sheet;
    sheet.at(35, title).at(65, date).endLine();
    sheet.emptyLines(1).at(sheetMargin, addressee).endLine();
    return sheet;
}

}  // namespace office::kesta
