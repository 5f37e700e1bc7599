#include "kesta/forms/tools/windows/tool_panel.h"

#include "common/windows/print_prompts.h"
#include "common/windows/window_scaler.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {
namespace {

constexpr Twips gap = 90;
constexpr Twips lineHeight = 225;
constexpr Twips buttonHeight = 300;
constexpr Twips buttonWidth = 1100;

const Font captionFont = {.bold = true};
const Font figureFont = {.name = "MS Serif", .size = 6.75, .bold = true};

std::string memberName(std::string_view array, int index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

Twips enlargeToolControls(Control& control) {
    static const std::map<Twips, Twips> enlarged = {{240, 280}, {225, 270}, {165, 205}};
    if (!enlarged.contains(control.height())) return control.height();
    control.setFontSize(8);
    return enlarged.at(control.height());
}

}  // namespace

ToolPanel::ToolPanel(Window& window, const Plan& plan)
    : surface(window.add<Panel>({.name = memberName("pbxTool", plan.index),
                                 .at = plan.at,
                                 .tag = "H#" + std::to_string(plan.at.height) + "W#" + std::to_string(plan.at.width),
                                 .border = plan.framed})),
      plan_(plan),
      captions_(plan.captions),
      figures_(plan.figures),
      inputs_(plan.inputs) {
    surface.onGotFocus("TOOL PBX", [this] { focusExit(); });
}

template <typename Kind>
Kind& ToolPanel::append(ControlArray<Kind>& array, Design design) {
    TextLine& line = lines_.back();
    design.at = {line.next.left, line.next.top, design.at.width, lineHeight};
    Kind& piece = array.add(surface, static_cast<int>(std::ranges::distance(array)), design);
    line.pieces.push_back(&piece);
    line.next.left = piece.right() + gap;
    return piece;
}

void ToolPanel::hiddenHeading(std::string_view text) {
    captions_.add(surface, 0, {.text = std::string(text), .visible = false});
    surface.window().setText(text);
}

void ToolPanel::startLine(Twips left, Twips top) {
    lines_.push_back({.next = {left, top}});
}

void ToolPanel::startCentredLine(Twips top) {
    lines_.push_back({.next = {0, top}, .centred = true});
}

Label& ToolPanel::lead(std::string_view text, Twips right, Twips top) {
    startLine(right - textWidth(text, captionFont), top);
    Label& label = caption(text);
    label.setAlign(Align::Right);
    return label;
}

Label& ToolPanel::caption(std::string_view text) {
    return append(captions_,
                  {.text = std::string(text), .tag = plan_.code + "L%", .font = captionFont, .autoSize = true});
}

Label& ToolPanel::heading(std::string_view text, Twips top) {
    startCentredLine(top);
    Label& label = caption(text);
    label.setForeColour(headingColour);
    return label;
}

void ToolPanel::finish(const Wording& wording) {
    if (!wording.after.empty()) caption(wording.after);
}

Label& ToolPanel::figure(const Wording& wording, Twips width) {
    Label& label = entry(width, Align::Right);
    finish(wording);
    return label;
}

Label& ToolPanel::entry(Twips width, Align align) {
    return append(figures_, {.at = {.width = width},
                             .tag = plan_.code + (plan_.figuresWiden ? "W%" : ""),
                             .font = figureFont,
                             .align = align,
                             .backColour = resultColour,
                             .border = true});
}

TextBox& ToolPanel::input(const Wording& wording) {
    TextBox& box = append(inputs_, {.at = {.width = figureWidth},
                                    .tag = plan_.code + (plan_.figuresWiden ? "W%" : ""),
                                    .font = figureFont,
                                    .align = Align::Right});
    finish(wording);
    return box;
}

void ToolPanel::startRows(Twips right, Twips top, Twips pitch) {
    rowRight_ = right;
    rowTop_ = top;
    rowPitch_ = pitch;
}

void ToolPanel::leadRow(const Wording& wording) {
    lead(wording.before, rowRight_, rowTop_);
    rowTop_ += rowPitch_;
}

Label& ToolPanel::figureRow(const Wording& wording, Twips width) {
    leadRow(wording);
    return figure(wording, width);
}

TextBox& ToolPanel::inputRow(const Wording& wording) {
    leadRow(wording);
    return input(wording);
}

Button& ToolPanel::button(std::string_view name, int index, Design design) {
    design.name = memberName(name, index);
    design.tag = plan_.code;
    if (design.at.width == 0) design.at = {design.at.left, design.at.top, buttonWidth, buttonHeight};
    return surface.add<Button>(design);
}

Button& ToolPanel::exitButton(Design design) {
    Window& window = surface.window();
    exit_ = &button("cmdExit", plan_.index, std::move(design));
    exit_->onClick("TOOLS EXIT CMD", [&window] { window.unload(); });
    exit_->onKeyDown("TOOLS EXIT CMD", [&window](Key& key) {
        if (key.code != keys::escape) return;
        key.cancel();
        window.unload();
    });
    return *exit_;
}

void ToolPanel::printButton(Rect at, const Trap& trap, const std::function<std::string()>& sheet) {
    button("cmdPrint", plan_.index, {.at = at, .text = "&PRINT"}).onClick("TOOLS PRINT CMD", [this, trap, sheet] {
        trapped(trap, [&] { printSheet("INSERT BLANK PAPER IN PRINTER", sheet); });
        focusExit();
    });
}

void ToolPanel::AdjToScreen(Twips width, Twips height) {
    surface.resize(width, height);
    WindowScaler(surface.window()).AdjToScreen({.areas = {{plan_.code, surface}}, .sizeRule = enlargeToolControls});
    for (const TextLine& line : lines_) closeUp(line);
}

/// Scaling spreads a line's words and figures apart, and they must read as one sentence.
void ToolPanel::closeUp(const TextLine& line) const {
    Twips length = -gap;
    for (const Control* piece : line.pieces) length += piece->width() + gap;
    Twips left = line.centred ? (surface.width() - length) / 2 : line.pieces.front()->left();
    for (Control* piece : line.pieces) {
        piece->setLeft(left);
        left = piece->right() + gap;
    }
}

void governCalculatorBox(TextBox& box, FieldCode field, const Trap& enterTrap, const Trap& trap,
                         const std::function<void()>& onLeave) {
    box.onGotFocus(enterTrap, [&box] {
        box.setText(plainText(numberShown(box.text())));
        box.select(0);
    });
    BoxScheme::takeKeys(box, trap, field);
    box.onLostFocus(trap, onLeave);
}

}  // namespace office::kesta
