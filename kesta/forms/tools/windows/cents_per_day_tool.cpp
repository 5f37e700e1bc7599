#include "kesta/forms/tools/cents_per_day.h"
#include "kesta/forms/tools/windows/desk_tool.h"
#include "kesta/worksheet/windows/deal_screen.h"

namespace office::kesta {
namespace {

namespace words = cents_per_day_wording;

constexpr Twips withColumn = 1050;
constexpr Twips withoutColumn = 2400;

class CentsPerDayTool : public DeskTool {
public:
    explicit CentsPerDayTool(Window& window)
        : DeskTool(
              window,
              {.index = 3, .at = {20, 20, 3740, 2900}, .code = "P:", .captions = "lblCPD", .figures = "lblCentsPD"}),
          Line1(panel_.surface.add<Line>({.name = "Line1"})),
          Line2(panel_.surface.add<Line>({.name = "Line2"})) {
        const TrialPricing price = trialPricing(KSFlags.settings, worksheetChecks(), CalcMode::Full, messages_);
        costs_ = CalcCPD(KSFlags.deal, price, messages_);
        window.setText(words::title);
        addInsurance();
        addService();
        panel_.printButton({420, 2480}, "TOOLS PRT CPD", [this] { return PrtCPD(costs_); });
        panel_.exitButton({.at = {2420, 2480}, .text = "&EXIT"});
    }

    void fitScreen() override {
        sizeWindow(2.4615, 2.1176);
        panel_.AdjToScreen(window_.width() - 160, fractionOf(window_.height(), 1.17241));
        Line1.move({0, fractionOf(panel_.surface.height(), 8.05555), panel_.surface.width(), 0});
        Line2.move({0, fractionOf(panel_.surface.height(), 1.61111), panel_.surface.width(), 0});
    }

    void fill() override { showMessages(messages_); }

private:
    void addInsurance() {
        panel_.heading(words::family, 70);
        panel_.startCentredLine(470);
        panel_.caption(costs_.lifeKind);
        panel_.figure(words::months, ToolPanel::countWidth).setText(costs_.months);
        addColumnHeading(words::withDisability, withColumn);
        addColumnHeading(words::noDisability, withoutColumn);
        addCover(words::joint, costs_.joint, 1130);
        addCover(words::single, costs_.single, 1430);
    }

    void addColumnHeading(std::string_view text, Twips column) {
        panel_.lead(text, column + ToolPanel::figureWidth, 860).setFont({.bold = true, .underline = true});
    }

    void addCover(std::string_view lives, const CentsPerDay::Cover& cover, Twips top) {
        panel_.lead(lives, withColumn - 150, top);
        panel_.startLine(withColumn, top);
        panel_.figure().setText(cover.withDisability);
        panel_.startLine(withoutColumn, top);
        panel_.figure().setText(cover.noDisability);
    }

    void addService() {
        constexpr Twips top = 2140;
        panel_.heading(words::service, 1860);
        panel_.startLine(420, top);
        panel_.entry(withColumn + ToolPanel::figureWidth - 420).setText(costs_.serviceTerms);
        panel_.startLine(withoutColumn, top);
        panel_.figure().setText(costs_.service);
    }

    Line& Line1;
    Line& Line2;
    CentsPerDay costs_;
    Messages messages_;
};

}  // namespace

std::unique_ptr<DeskTool> makeCentsPerDayTool(Window& window) {
    return std::make_unique<CentsPerDayTool>(window);
}

}  // namespace office::kesta
