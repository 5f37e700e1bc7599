#include "orvlog/records/totals.h"

#include <initializer_list>

#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"

namespace office::orvlog {

DealTotals CalcTotals(const LogDeal& deal, Messages& messages) {
    using enum LogField;
    SkippedSteps steps;
    const auto orZero = [&](const auto& work) {
        Currency result;
        steps.attempt([&] { result = work(); });
        return result;
    };
    const auto amount = [&](std::initializer_list<LogField> fields) {
        return orZero([&] {
            double sum = 0;
            for (const LogField field : fields) sum += Val(deal[field]);
            return Currency::fromDouble(sum);
        });
    };

    const Currency reserve = orZero([&] {
        return amount({FinRes}) + amount({SrvRes}) + amount({LifeRes}) + amount({AHRes}) +
               amount({PrftAmt1, PrftAmt2, PrftAmt3});
    });
    const Currency profit = orZero([&] {
        return amount({UnitPrft}) + reserve + amount({Pack}) + amount({AdminFee}) -
               amount({SmComm1, SmComm2, ASMComm, KSComm});
    });

    if (const auto& failure = steps.lastFailure()) messages.push_back(errorMessage("ORV - CALC", *failure));
    return {Format(reserve, moneyPicture), Format(profit, moneyPicture)};
}

}  // namespace office::orvlog
