#include "kesta/forms/tools/time_value.h"

namespace office::kesta {

Currency TVMDeposit(const Deal& deal) {
    return deal.AmtFin - deal.LifePrem - deal.AHPrem;
}

DepositGrowth growthTo(Currency grownDeposit, const Deal& deal) {
    const Currency gain = grownDeposit - TVMDeposit(deal);
    return {dollars(grownDeposit), dollars(gain), dollars(deal.FinChg - gain)};
}

std::optional<DepositGrowth> TimeValCalc(const TimeValueInputs& inputs, const Deal& deal, Messages& messages) {
    if (inputs.TVMRate == 0 || inputs.TVMTimes == 0 || deal.Term == 0) return std::nullopt;
    const double periods = deal.Term / 12.0 * inputs.TVMTimes;
    const double growthPerPeriod = 1 + inputs.TVMRate * 0.01 / inputs.TVMTimes;

    Currency grownDeposit;
    const auto failure = failureOf(
        [&] { grownDeposit = Currency::fromDouble(TVMDeposit(deal).toDouble() * power(growthPerPeriod, periods)); });
    if (failure) messages.push_back(errorMessage("TOOLS TIME VAL CALC", *failure));
    return growthTo(grownDeposit, deal);
}

std::string PrtTVM(const TimeValuePage& page) {
    namespace words = time_value_wording;
    const std::string lines[] = {
        words::deposit.around(PrtValue(page.deposit)),
        words::rate.around(page.rate),
        words::times.around(page.times),
        words::years.around(page.years),
        words::grownDeposit.around(PrtValue(page.growth.grownDeposit)),
        words::gain.around(PrtValue(page.growth.gain)),
        words::financeCharge.around(PrtValue(page.financeCharge)),
        words::costOfFinancing.around(PrtValue(page.growth.costOfFinancing)),
    };
    ColumnWriter sheet = letterhead(words::title, page.date, words::customer.around(page.customer));
    for (const std::string& line : lines) sheet.emptyLines(1).at(sheetMargin, line).endLine();
    return sheet.emptyLines(3).take();
}

}  // namespace office::kesta
