#pragma once

// Sums of the deal that the recap's window and its sheets show.

#include "kesta/foundation/deal.h"

namespace office::kesta {

inline Currency pickupPayments(const Deal& deal) {
    return deal.Pickup1 + deal.Pickup2;
}

/// All that is put down in money, now or later.
inline Currency moneyDown(const Deal& deal) {
    return deal.CashDown + deal.Rebate + pickupPayments(deal);
}

/// With the add-on rows, but without GAP.
inline Currency salePrice(const Deal& deal) {
    return deal.CashPrice + deal.ExtrasAmt;
}

inline Currency tradeDifference(const Deal& deal) {
    return salePrice(deal) - deal.TradeAllow;
}

inline Currency leaseExtras(const Deal& deal) {
    return deal.LseTaxExtras + deal.LseExtrasAmt;
}

inline Currency leasePrice(const Deal& deal) {
    return deal.CapCost + leaseExtras(deal);
}

inline Currency leaseTradeDifference(const Deal& deal) {
    return leasePrice(deal) - deal.LseTradeAllow;
}

inline Currency leaseMoneyDown(const Deal& deal) {
    return deal.LseCashDown + deal.LseRebate;
}

inline Currency leasePaymentWithTax(const Deal& deal) {
    return deal.LsePmt + deal.LseSalesTax;
}

inline Currency leaseLifePremium(const Deal& deal) {
    return deal.LseCalcD + deal.LseCalcF;
}

}  // namespace office::kesta
