#include "kesta/forms/tools/time_value.h"
#include "kesta/forms/tools/windows/desk_tool.h"

namespace office::kesta {
namespace {

namespace words = time_value_wording;

class TimeValueTool : public LetterTool {
public:
    explicit TimeValueTool(Window& window)
        : LetterTool(window, {2, place, "T:", "lblTVM", "lblTimeVal", "txtTimeVal"}, words::title, words::customer,
                     2100) {
        govern(rate_, FieldCode::Amount, inputs_.TVMRate, "#0.00");
        govern(times_, FieldCode::WholeNumber, inputs_.TVMTimes, "#0");
        addButtons("TOOLS PRT TVM", [this] { return PrtTVM(page()); });
    }

    void fill() override {
        const Deal& deal = KSFlags.deal;
        deposit_.setText(dollars(TVMDeposit(deal)));
        years_.setText(Format(deal.Term / 12.0, "#0"));
        financeCharge_.setText(dollars(deal.FinChg));
        show(growthTo(TVMDeposit(deal), deal));
    }

private:
    void govern(TextBox& box, FieldCode field, auto& variable, std::string_view picture) {
        governCalculatorBox(box, field, "TOOLS TIME VAL", "TOOLS TIME VAL", [this, &box, &variable, picture] {
            takeNumber(box.text(), variable);
            box.setText(Format(variable, picture));
            Messages messages;
            if (const auto growth = TimeValCalc(inputs_, KSFlags.deal, messages)) show(*growth);
            showMessages(messages);
        });
    }

    void show(const DepositGrowth& growth) {
        grownDeposit_.setText(growth.grownDeposit);
        gain_.setText(growth.gain);
        costOfFinancing_.setText(growth.costOfFinancing);
    }

    Label& closingRow(const Wording& wording) {
        panel_.startCentredLine(2860);
        panel_.caption(wording.before);
        return panel_.figure();
    }

    TimeValuePage page() const {
        return {.date = date_->text(),
                .customer = customer_->text(),
                .deposit = deposit_.text(),
                .rate = rate_.text(),
                .times = times_.text(),
                .years = years_.text(),
                .financeCharge = financeCharge_.text(),
                .growth = {grownDeposit_.text(), gain_.text(), costOfFinancing_.text()}};
    }

    TimeValueInputs inputs_;

    // In the order of the page.
    Label& deposit_ = panel_.figureRow(words::deposit);
    TextBox& rate_ = panel_.inputRow(words::rate);
    TextBox& times_ = panel_.inputRow(words::times);
    Label& years_ = panel_.figureRow(words::years);
    Label& grownDeposit_ = panel_.figureRow(words::grownDeposit);
    Label& gain_ = panel_.figureRow(words::gain);
    Label& financeCharge_ = panel_.figureRow(words::financeCharge);
    Label& costOfFinancing_ = closingRow(words::costOfFinancing);
};

}  // namespace

std::unique_ptr<DeskTool> makeTimeValueTool(Window& window) {
    return std::make_unique<TimeValueTool>(window);
}

}  // namespace office::kesta
