#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/valid_key.h"
#include "kesta/forms/tools/tool_texts.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// One panel of the desk-tools window, written line by line like a page of text: each caption, figure or box follows
/// the one before it, and takes the next index of its control array.
class ToolPanel {
public:
    struct Plan {
        int index;
        Rect at;                ///< On a screen of 9600 by 7200 twips.
        std::string code = {};  ///< None: the panel is never scaled.
        std::string captions = {}, figures = {}, inputs = {};
        bool figuresWiden = true;
        bool framed = false;
    };

    static constexpr Twips figureWidth = 940;
    static constexpr Twips countWidth = 400;

    ToolPanel(Window& window, const Plan& plan);

    /// The first caption, which the window's title shows in its place.
    void hiddenHeading(std::string_view text);

    void startLine(Twips left, Twips top);
    void startCentredLine(Twips top);
    /// Starts a line with a caption that ends at `right`.
    Label& lead(std::string_view text, Twips right, Twips top);
    Label& caption(std::string_view text);
    /// A caption in the colour of headings, alone in the middle of its line.
    Label& heading(std::string_view text, Twips top);
    Label& figure(const Wording& wording = {}, Twips width = figureWidth);
    /// A figure that is a text.
    Label& entry(Twips width, Align align = Align::Left);
    TextBox& input(const Wording& wording = {});

    /// The rows that follow have their first words ending at `right`, and stand `pitch` apart from `top` down.
    void startRows(Twips right, Twips top, Twips pitch);
    Label& figureRow(const Wording& wording, Twips width = figureWidth);
    TextBox& inputRow(const Wording& wording);

    /// A button of the array `name`; one without a size takes the usual one.
    Button& button(std::string_view name, int index, Design design);
    /// Closes the window, by a click or by Esc.
    Button& exitButton(Design design);
    /// The printer dialog, the paper prompt and then `sheet`; the focus ends on the exit button.
    void printButton(Rect at, const Trap& trap, const std::function<std::string()>& sheet);
    void focusExit() const { exit_->setFocus(); }

    /// Gives the panel its size on this screen, and its controls their places in it.
    void AdjToScreen(Twips width, Twips height);

    Panel& surface;

private:
    struct TextLine {
        std::vector<Control*> pieces;
        Rect next;
        bool centred = false;
    };

    template <typename Kind>
    Kind& append(ControlArray<Kind>& array, Design design);
    void leadRow(const Wording& wording);
    void finish(const Wording& wording);
    void closeUp(const TextLine& line) const;

    const Plan plan_;
    ControlArray<Label> captions_;
    ControlArray<Label> figures_;
    ControlArray<TextBox> inputs_;
    std::vector<TextLine> lines_;
    Twips rowRight_ = 0, rowTop_ = 0, rowPitch_ = 0;
    Button* exit_ = nullptr;
};

/// A calculator's box shows its plain number when it is entered, and the first key typed replaces that.
void governCalculatorBox(TextBox& box, FieldCode field, const Trap& enterTrap, const Trap& trap,
                         const std::function<void()>& onLeave);

}  // namespace office::kesta
