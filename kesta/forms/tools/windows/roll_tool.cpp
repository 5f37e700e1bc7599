#include <algorithm>

#include "kesta/forms/tools/payment_roll.h"
#include "kesta/forms/tools/windows/desk_tool.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

struct RollOption {
    RollFigure figure;
    std::string_view caption;
    std::string_view leaseCaption;  ///< Empty: a lease has no such figure.
    Twips width;
    const char* tip;
};

constexpr RollOption options[] = {
    {RollFigure::Price, "Cash Price", "Cap Cost", 1335, "Adjust Cash Price to Get New Payment Entered Below"},
    {RollFigure::TradeAllowance, "Trade Allowance", "Trade Allowance", 1760,
     "Adjust Trade Allowance to Get New Payment entered below"},
    {RollFigure::CashDown, "Cash Down", "Cash Down", 1300, "Adjust Cash Down to get New Payment entered below"},
    {RollFigure::ServiceContract, "Service Contract", "Service Contract", 1800,
     "Adjust Service Contract to get New Payment entered below"},
    {RollFigure::Rate, "APR", "Lease Rate", 1800, "Adjust APR to get New Payment entered below"},
    {RollFigure::Pickups, "Pickup Payments", "", 1800, "Adjust Pickup Payment to get New Payment entered below"},
};

/// Where the window moves to once a figure is being chosen.
constexpr Twips asideLeft = 3500;

const Font boldFont = {.bold = true};

class RollTool : public DeskTool {
public:
    explicit RollTool(Window& window) : DeskTool(window, {.index = 4, .at = {20, 20, 2015, 3015}}) {
        window.setText("ROLL FUNCTION");
        Panel& surface = panel_.surface;
        surface.add<Label>({.name = "Label1",
                            .at = {240, 120, 1440, 195},
                            .text = "ROLL PAYMENT",
                            .font = {.bold = true, .underline = true}});
        for (const RollOption& option : options) addOption(option);
        surface.add<Label>({.name = "Label2", .at = {240, 2040, 1170, 195}, .text = "New Payment", .font = boldFont});
        txtRoll = &surface.add<TextBox>({.name = "txtRoll",
                                         .at = {240, 2280, 940, 280},
                                         .tip = "Enter New Frequency Payment Amount",
                                         .font = {.name = "MS Serif", .bold = true}});
        auto& cmdRollOK = surface.add<Button>({.name = "cmdRollOK",
                                               .at = {120, 2640, 375, 255},
                                               .text = "&OK",
                                               .tip = "Execute Selected Roll Payment",
                                               .isDefault = true});
        cmdRollOK.onClick("TOOLS ROLL OK CMD", [this] { cmdRollOK_Click(); });
        panel_.exitButton({.at = {960, 2640, 615, 255}, .text = "&EXIT", .tip = "Exit Without Changes"});
    }

    void fitScreen() override { window_.resize(2200, 3560); }

private:
    void addOption(const RollOption& option) {
        const int index = static_cast<int>(option.figure);
        const std::string_view caption = KSFlags.deal.LseMode ? option.leaseCaption : option.caption;
        OptionButton& button = optRoll.add(panel_.surface, index,
                                           {.at = {120, 480 + 240 * index, option.width, 255},
                                            .text = std::string(caption.empty() ? option.caption : caption),
                                            .tip = option.tip,
                                            .font = boldFont,
                                            .visible = !caption.empty(),
                                            .checked = option.figure == RollFigure::CashDown});
        button.onGotFocus("TOOLS ROLL OPT", [this, &button] {
            // The window leaves the pointer before the mouse button is up, so the click itself would be lost.
            button.setChecked(true);
            window_.setLeft(asideLeft);
        });
    }

    RollFigure chosenFigure() const {
        const auto chosen = std::ranges::find_if(optRoll, [](const auto& member) { return member.second.checked(); });
        return options[chosen->first].figure;
    }

    void cmdRollOK_Click() {
        const Currency target = Currency::fromText(txtRoll->text());
        if (target == 0_money) return txtRoll->setFocus();
        trapped("TOOLS ROLL CALC", [&] { roll(chosenFigure(), target); });
        window_.unload();
    }

    static void roll(RollFigure figure, Currency target) {
        frmKesta& desk = worksheet();
        Deal& deal = KSFlags.deal;
        Messages messages;
        const TrialPricing price = trialPricing(KSFlags.settings, desk.checks(), CalcMode::Roll, messages);
        const std::optional<Deal> rolled = RollCalc(deal, figure, target, price);
        if (!rolled) return showMessage({"THIS PAYMENT CANNOT BE REACHED", "TOOLS ROLL CALC", Icon::Critical});

        deal = *rolled;
        for (const int box : boxesOf(figure, deal)) desk.dealScreen().showEntry(box);
        // Priced again from its boxes, the worksheet shows the rolled deal's totals and not those from before.
        desk.recalculate();
        showMessages(messages);
    }

    ControlArray<OptionButton> optRoll{"optRoll"};
    TextBox* txtRoll;
};

}  // namespace

std::unique_ptr<DeskTool> makeRollTool(Window& window) {
    return std::make_unique<RollTool>(window);
}

}  // namespace office::kesta
