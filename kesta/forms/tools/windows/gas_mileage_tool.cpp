#include "kesta/forms/tools/gas_mileage.h"
#include "kesta/forms/tools/windows/desk_tool.h"

namespace office::kesta {
namespace {

namespace words = gas_wording;

class GasMileageTool : public LetterTool {
public:
    explicit GasMileageTool(Window& window)
        : LetterTool(window, {1, place, "G:", "lblGM", "lblGas", "txtGas"}, words::title, words::customer, 1620) {
        govern(currentMileage_, FieldCode::WholeNumber, inputs_.GasCurMPG, "##0");
        govern(projectedMileage_, FieldCode::WholeNumber, inputs_.GasNewMPG, "##0");
        govern(miles_, FieldCode::WholeNumber, inputs_.GasMiles, "#####0");
        govern(price_, FieldCode::Amount, inputs_.GasPrice, "$0.00");
        addButtons("TOOLS PRT GAS ML", [this] { return PrtGasMl(page()); });

        months_.setText(Format(KSFlags.deal.Term, "##0"));
        quotedPayment_.setText(dollars(KSFlags.deal.MoPmt));
    }

private:
    void govern(TextBox& box, FieldCode field, auto& variable, std::string_view picture) {
        governCalculatorBox(box, field, "TOOLS - GAS", "TOOLS GAS", [this, &box, &variable, picture] {
            takeNumber(box.text(), variable);
            box.setText(Format(variable, picture));
            trapped("TOOLS GAS ML CALC", [this] { showSavings(); });
        });
    }

    void showSavings() {
        const auto savings = GasMlCalc(inputs_, KSFlags.deal);
        if (!savings) return;
        yearlySaving_.setText(savings->yearly);
        savingOverTerm_.setText(savings->overTerm);
        effectivePayment_.setText(savings->effectivePayment);
    }

    Label& paymentRow(const Wording& wording, Twips top) {
        panel_.lead(wording.before, 2650, top);
        return panel_.figure();
    }

    GasMileagePage page() const {
        return {.date = date_->text(),
                .customer = customer_->text(),
                .currentMileage = currentMileage_.text(),
                .projectedMileage = projectedMileage_.text(),
                .miles = miles_.text(),
                .price = price_.text(),
                .months = months_.text(),
                .quotedPayment = quotedPayment_.text(),
                .savings = {yearlySaving_.text(), savingOverTerm_.text(), effectivePayment_.text()}};
    }

    GasInputs inputs_;

    // In the order of the page.
    TextBox& currentMileage_ = panel_.inputRow(words::currentMileage);
    TextBox& projectedMileage_ = panel_.inputRow(words::projectedMileage);
    TextBox& miles_ = panel_.inputRow(words::miles);
    TextBox& price_ = panel_.inputRow(words::price);
    Label& yearlySaving_ = panel_.figureRow(words::yearlySaving);
    Label& savingOverTerm_ = panel_.figureRow(words::savingOverTerm);
    Label& months_ = panel_.figure(words::months, ToolPanel::countWidth);
    Label& quotedPayment_ = paymentRow(words::quotedPayment, 2540);
    Label& effectivePayment_ = paymentRow(words::effectivePayment, 2840);
};

}  // namespace

std::unique_ptr<DeskTool> makeGasMileageTool(Window& window) {
    return std::make_unique<GasMileageTool>(window);
}

}  // namespace office::kesta
