#pragma once

// What the retail payment routines have in common.

#include "kesta/calc/pricing.h"

namespace office::kesta {

/// Sets SalesTax and NetSale (a buy-rate pass keeps both), and from them BaseAmtFin.
void priceSale(Pricing& pricing);

/// What the interest on the pickup payments adds to each payment. A pickup without a date earns none.
Currency pickupInterestPerPayment(const Pricing& pricing);

/// What one dollar grows to by simple interest over the odd days before the first payment period.
double oddDaysGrowth(double apr, int oddDays);

/// The engine has no premium rates, so only SpclCalc, which takes typed premiums, charges any.
void dropPremiums(Deal& deal);

/// Sets OthChg.
void totalOtherCharges(Deal& deal);
/// Sets OthChg and AmtFin.
void totalAmountFinanced(Deal& deal);
/// Sets DeferredPr.
void totalDeferredPrice(Deal& deal);
/// Sets FinChg, which is never negative and is 0 at 0 %, and DeferredPr.
void totalCostOfCredit(Deal& deal);

}  // namespace office::kesta
