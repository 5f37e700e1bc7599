#pragma once

#include <memory>

#include "common/windows/window_scaler.h"
#include "kesta/forms/tools/windows/tool_panel.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {

/// One desk tool. Its constructor writes its panel on the window, with the open deal's figures.
class DeskTool {
public:
    virtual ~DeskTool() = default;

    /// Sizes the window and the panel for this screen.
    virtual void fitScreen() = 0;
    /// The part of showing the deal that can fail or has something to tell.
    virtual void fill() {}
    void takeFocus() const { panel_.focusExit(); }

protected:
    DeskTool(Window& window, const ToolPanel::Plan& plan) : window_(window), panel_(window, plan) {}

    void sizeWindow(double widthDivisor, double heightDivisor) {
        window_.resize(fractionOf(screen().width, widthDivisor), fractionOf(screen().height, heightDivisor));
    }

    Window& window_;
    ToolPanel panel_;
};

/// The gas-mileage and time-value tools: a dated page of the same size, addressed to the buyer.
class LetterTool : public DeskTool {
public:
    void fitScreen() override;

protected:
    static constexpr Rect place = {20, 20, 4580, 3740};

    /// The rows that follow the letterhead have their first words ending at `captionsEnd`.
    LetterTool(Window& window, const ToolPanel::Plan& plan, std::string_view title, const Wording& addressee,
               Twips captionsEnd);

    void addButtons(const Trap& printTrap, const std::function<std::string()>& sheet);

    Label* date_;
    Label* customer_;
};

std::unique_ptr<DeskTool> makeDisclosureTool(Window& window);
std::unique_ptr<DeskTool> makeGasMileageTool(Window& window);
std::unique_ptr<DeskTool> makeTimeValueTool(Window& window);
std::unique_ptr<DeskTool> makeCentsPerDayTool(Window& window);
std::unique_ptr<DeskTool> makeRollTool(Window& window);
std::unique_ptr<DeskTool> makeMortgageTool(Window& window);

}  // namespace office::kesta
