#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace office {

/// All geometry is in twips, 1/1440 of a notional inch, and reads back as set. See screen.h.
using Twips = int;

/// Left and top are counted from the corner of the control's container.
struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    Twips right() const { return left + width; }
    Twips bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

/// The name is kept as set. "Terminal", "Fixedsys" and "Courier..." are drawn in fixed pitch, all others sans serif.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  ///< In points.
    bool bold = false;
    bool underline = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Centre };

/// 0xRRGGBB. None: the control's usual colour.
using Colour = std::optional<std::uint32_t>;

namespace colours {
inline constexpr Colour usual;
inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour red = 0xC00000;
inline constexpr Colour green = 0x007000;
inline constexpr Colour blue = 0x0000C0;
inline constexpr Colour navy = 0x000080;
inline constexpr Colour grey = 0x808080;
inline constexpr Colour face = 0xEFEFEF;
}  // namespace colours

/// How a control or window starts out. Name only what differs from the defaults, in the order given here.
struct Design {
    std::string name;
    Rect at;
    std::string text;  ///< The caption, title or content.
    std::string tip;
    std::string tag;
    Font font;
    Align align = Align::Left;
    std::size_t maxLength = 0;  ///< Limits typing only; 0 for no limit.
    Colour foreColour;
    Colour backColour;
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;

    bool border = false;      ///< Label, Panel.
    bool autoSize = false;    ///< Label: the width follows the caption, from the side it is aligned to.
    bool multiLine = false;   ///< Label, TextBox: wraps its text.
    bool longLines = false;   ///< Multi-line TextBox: scrolls sideways in place of wrapping.
    bool locked = false;      ///< TextBox: takes the focus and keys but no edits. ComboBox: picks only.
    bool password = false;    ///< TextBox.
    bool sorted = false;      ///< ListBox, ComboBox: without regard to case.
    bool checkBoxes = false;  ///< ListBox.
    bool checked = false;     ///< CheckBox, OptionButton.
    bool isDefault = false;   ///< Button: pressed by Enter.
    bool isCancel = false;    ///< Button: pressed by Esc.
    bool resizable = false;   ///< Window.
    std::string shortcut;     ///< MenuItem: "Ctrl+X", "F6".
    /// TextBox, ComboBox: the first key typed at its start replaces its text, as TextBox::replacesAtStart tells.
    bool replacesAtStart = false;
    /// TextBox, ComboBox: Backspace at its start empties it too, as TextBox::backspaceReplaces tells.
    bool backspaceReplaces = true;
};

}  // namespace office
