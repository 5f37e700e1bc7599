#pragma once

// What the designs of the record window's three pages share. On a large screen their controls move down in proportion
// and keep their lefts.

#include <cstddef>
#include <string>

#include "platform/forms/controls.h"
#include "veq/records/entry_rules.h"

namespace office::veq {

inline constexpr char pageTag[] = "R:";
inline constexpr Twips boxHeight = 285;
inline const Font boxFont{"Terminal", 9};
inline const Font captionFont{.bold = true};

/// One row of a page's table of boxes.
struct BoxDesign {
    int index;
    const char* field;
    Entry entry;
    std::size_t maxLength;
    Twips left;
    Twips top;
    const char* labelName = "";
    const char* caption = "";
    const char* tip = "";
};

/// Wide enough for so many characters of the boxes' font.
constexpr Twips boxWidth(std::size_t characters) {
    return 120 * static_cast<Twips>(characters + 1);
}

/// A box as wide as its longest text; amounts stand to the right.
Design designOf(const BoxDesign& box);
/// A caption that ends just before a box with this corner.
Label& addCaption(Container& page, std::string name, std::string caption, Twips boxLeft, Twips boxTop);
/// A read-only look-alike of a box.
Design displayDesign(std::string name, Twips left, Twips top, std::size_t characters);
/// The line that heads the second and third page. Answers the label that shows the stock number.
Label& addStockNumberLine(Container& page, std::string captionName, std::string displayName, Twips left);

/// A box that is filled in for the user passes a click's focus on to the next.
void deflectClicks(Control& box, const Trap& trap);

}  // namespace office::veq
