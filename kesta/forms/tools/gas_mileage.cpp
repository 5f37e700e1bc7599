#include "kesta/forms/tools/gas_mileage.h"

namespace office::kesta {

std::optional<GasSavings> GasMlCalc(const GasInputs& inputs, const Deal& deal) {
    if (inputs.GasCurMPG == 0 || inputs.GasNewMPG == 0) return std::nullopt;
    const double miles = inputs.GasMiles;
    const double yearly = (miles / inputs.GasCurMPG - miles / inputs.GasNewMPG) * inputs.GasPrice.toDouble();
    const double monthly = yearly / 12;
    return GasSavings{.yearly = dollars(yearly),
                      .overTerm = dollars(monthly * deal.Term),
                      .effectivePayment = dollars(deal.MoPmt - Currency::fromDouble(monthly))};
}

std::string PrtGasMl(const GasMileagePage& page) {
    namespace words = gas_wording;
    ColumnWriter sheet = letterhead(words::title, page.date, words::customer.around(page.customer));
    const auto writeFigure = [&](const Wording& wording, std::string_view figure) -> ColumnWriter& {
        return sheet.emptyLines(1).at(sheetMargin, wording.before).at(28, wording.ending(figure));
    };
    const auto writePayment = [&](const Wording& wording, std::string_view payment) {
        sheet.emptyLines(1).at(15, wording.before).at(41, PrtValue(payment)).endLine();
    };

    writeFigure(words::currentMileage, page.currentMileage).endLine();
    writeFigure(words::projectedMileage, page.projectedMileage).endLine();
    writeFigure(words::miles, page.miles).endLine();
    writeFigure(words::price, page.price).endLine();
    writeFigure(words::yearlySaving, PrtValue(page.savings.yearly)).endLine();
    writeFigure(words::savingOverTerm, PrtValue(page.savings.overTerm)).line(words::months.around(page.months));
    writePayment(words::quotedPayment, page.quotedPayment);
    writePayment(words::effectivePayment, page.savings.effectivePayment);
    return sheet.emptyLines(3).take();
}

}  // namespace office::kesta
