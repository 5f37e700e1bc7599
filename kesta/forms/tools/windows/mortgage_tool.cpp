#include "kesta/forms/tools/windows/desk_tool.h"
#include "kesta/forms/tools/windows/mortgage_year_page.h"

namespace office::kesta {
namespace {

constexpr Twips captionsEnd = 3350;
constexpr Twips rowPitch = 260;
constexpr std::string_view savingsMark = "<======";

std::string whole(Currency amount) {
    return Format(amount, "###,##0");
}

class MortgageTool : public DeskTool {
public:
    explicit MortgageTool(Window& window)
        : DeskTool(window, {.index = 5,
                            .at = {20, 0, 5620, 6020},
                            .code = "M:",
                            .captions = "lblMG",
                            .figures = "lblMort",
                            .inputs = "txtMort",
                            .figuresWiden = false}) {
        window.setText("MORTGAGE COMPARISON");
        addGivens();
        addResults();
        addFootnotes();
        cmdMGNext = &panel_.button("cmdMGNext", 0, {.at = {1500, 5500}, .text = "&Next Page", .enabled = false});
        cmdMGNext->onClick("TOOLS MG NEXT CMD", [this] { showYears(); });
        panel_.exitButton({.at = {3300, 5500}, .text = "&Exit"});
        yearPage_.emplace(window);
    }

    void fitScreen() override {
        sizeWindow(1.6551, 1.0942);
        const Panel& page = panel_.surface;
        panel_.AdjToScreen(window_.width() - 180, window_.height() - 560);
        yearPage_->place(
            {260, fractionOf(page.height(), 3.8589), page.width() - 440, fractionOf(page.height(), 1.387)});
    }

private:
    struct PayoffLabels {
        Label* years;
        Label* months;
        Label* total;
    };

    void addGivens() {
        panel_.startRows(captionsEnd, 150, rowPitch);
        balance_ = &addInput("Mortgage Loan Balance");
        payment_ = &addInput("Mortgage Monthly Payment");
        rate_ = &addInput("Mortgage Interest Rate");
        panel_.figureRow({"Amount Financed on Vehicle"}).setText(whole(KSFlags.deal.AmtFin));
        panel_.figureRow({"Finance Charge on Vehicle"}).setText(whole(KSFlags.deal.FinChg));
    }

    TextBox& addInput(std::string_view caption) {
        TextBox& box = panel_.inputRow({caption});
        governCalculatorBox(box, FieldCode::Amount, "TOOLS MORT.", "TOOLS MORT.",
                            [this] { trapped("TOOLS MORT. CALC", [this] { compare(); }); });
        return box;
    }

    void addResults() {
        panel_.heading("Results of Applying reduction to Mortgage and Finance Vehicle", 1650);
        panel_.startRows(captionsEnd, 2000, rowPitch);
        current_ = addPayoff("*Time until Paid", "Total of Payments");
        applied_ = &panel_.figureRow({"Amount to Apply"});
        reducedBalance_ = &panel_.figureRow({"Reduced Mortgage Balance"});
        reduced_ = addPayoff("*Reduced Time until Paid", "Reduced Total of Payments");
        panel_.startRows(captionsEnd, 3750, rowPitch);
        mortgageSavings_ = &panel_.figureRow({"======> Savings on Mortgage", savingsMark});
        totalSavings_ = &panel_.figureRow({"======> Total Savings by Financing", savingsMark});
    }

    PayoffLabels addPayoff(std::string_view time, std::string_view total) {
        constexpr Twips countWidth = 340;
        return {&panel_.figureRow({time, "Years"}, countWidth), &panel_.figure({.after = "Months"}, countWidth),
                &panel_.figureRow({total})};
    }

    void addFootnotes() {
        panel_.startCentredLine(4300);
        panel_.caption("<Current Payments - Reduced Payments - Finance Charge>");
        panel_.startCentredLine(4720);
        panel_.caption("THANKS FROM");
        panel_.entry(3200, Align::Centre).setText(KSFlags.dealer.DlrName);
        panel_.startCentredLine(5080);
        panel_.caption("*(Calculated to the nearest whole month)");
    }

    void compare() {
        mortgage_ = readMortgage(balance_->text(), payment_->text(), rate_->text(), KSFlags.deal);
        Messages messages;
        if (const auto comparison = MortCalc(mortgage_, KSFlags.deal, messages)) show(*comparison);
        showMessages(messages);
    }

    void show(const MortgageComparison& comparison) {
        showTime(current_, comparison.current);
        current_.total->setText(wholeDollars(comparison.current.totalPaid));
        applied_->setText(whole(KSFlags.deal.AmtFin));
        reducedBalance_->setText(whole(mortgage_.MortRedBal));
        showTime(reduced_, comparison.reduced);
        reduced_.total->setText(whole(comparison.reduced.totalPaid));
        mortgageSavings_->setText(wholeDollars(comparison.mortgageSavings));
        totalSavings_->setText(wholeDollars(comparison.totalSavings));
        cmdMGNext->setEnabled(true);
    }

    static void showTime(const PayoffLabels& labels, const MortgagePayoff& payoff) {
        labels.years->setText(Format(payoff.years, "#0"));
        labels.months->setText(Format(payoff.months, "#0"));
    }

    /// There is no way back from the years.
    void showYears() {
        yearPage_->open(mortgage_);
        panel_.surface.setEnabled(false);
    }

    Mortgage mortgage_;
    std::optional<MortgageYearPage> yearPage_;

    TextBox *balance_, *payment_, *rate_;
    PayoffLabels current_, reduced_;
    Label *applied_, *reducedBalance_, *mortgageSavings_, *totalSavings_;
    Button* cmdMGNext;
};

}  // namespace

std::unique_ptr<DeskTool> makeMortgageTool(Window& window) {
    return std::make_unique<MortgageTool>(window);
}

}  // namespace office::kesta
