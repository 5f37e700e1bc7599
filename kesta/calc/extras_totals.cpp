#include "kesta/calc/get_calc.h"

namespace office::kesta {
namespace {

struct RowTotals {
    Currency flagged, unflagged;
};

RowTotals totalsOf(const ExtrasTable& rows) {
    RowTotals totals;
    for (const ExtraItem& row : rows) (row.isFlagged() ? totals.flagged : totals.unflagged) += row.amount();
    return totals;
}

}  // namespace

void totalRetailExtras(Deal& deal) {
    const auto [taxable, untaxed] = totalsOf(deal.Extras);
    deal.TaxExtras = taxable;
    deal.ExtrasAmt = taxable + untaxed;
    deal.ExtrasTot = deal.GAPAmt + deal.ExtrasAmt;
}

Currency LseExtrasCalc(Deal& deal, Messages& messages) {
    Currency total = deal.LseGAPAmt;
    const auto failure = failureOf([&] {
        const auto [softAdds, hardAdds] = totalsOf(deal.LseExtras);
        deal.LseTaxExtras = softAdds;
        deal.LseExtrasAmt = hardAdds;
        total += softAdds + hardAdds;
    });
    if (failure) messages.push_back(errorMessage("LSE EXTRAS CALC", *failure));
    return total;
}

}  // namespace office::kesta
