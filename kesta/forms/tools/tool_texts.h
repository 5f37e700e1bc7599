#pragma once

// What the desk tools share in reading their boxes and wording their panels and sheets.

#include <string>
#include <string_view>

#include "kesta/foundation/deal.h"
#include "platform/printing/column_writer.h"

namespace office::kesta {

/// The words around a figure, the same on the panel and on paper.
struct Wording {
    std::string_view before;
    std::string_view after;

    /// The figure and the words that follow it.
    std::string ending(std::string_view figure) const;
    /// All three, parted by blanks.
    std::string around(std::string_view figure) const;
};

std::string buyerName(const Deal& deal);
std::string dollars(const Decimal& amount);
std::string wholeDollars(Currency amount);

/// The number that a calculator's box shows, with or without a dollar sign.
double numberShown(std::string_view text);
/// A number that does not fit the variable leaves it as it was.
void takeNumber(std::string_view text, Integer& variable);
void takeNumber(std::string_view text, Long& variable);
void takeNumber(std::string_view text, Single& variable);
void takeNumber(std::string_view text, Currency& variable);

/// The column at which most lines of a sheet begin, and the usual width of a figure's field.
inline constexpr std::size_t sheetMargin = 10;
inline constexpr std::size_t figureField = 11;

/// Right-aligned in exactly `width` characters; a text that is too long keeps its first ones.
std::string PrtValue(std::string_view text, std::size_t width = figureField);

/// Starts a double-spaced sheet for a customer: the title and the date, then whom it is for.
ColumnWriter letterhead(std::string_view title, std::string_view date, std::string_view addressee);

}  // namespace office::kesta
