#pragma once

// The entry boxes of the two deal screens, as the rules see them: texts by their place in the control array.

#include <array>
#include <string>

namespace office::kesta {

/// The members of txtDeal.
namespace retail_box {
enum Index {
    CashPrice,
    TradeAllow,
    Payoff,
    CashDown,
    SrvCnt,
    AdminFee,
    LicFees,
    TaxRate,
    SalesTax,
    LuxTax,
    Apr,
    AddOnRate,
    Balloon,
    BlnDueDt,
    DealDate,
    Term,
    PmtDays,
    LifeTerm,
    AHTerm,
    OthInsTerm,
    OthInsPrem,
    Rebate,
    Pickup1Dt,
    Pickup1,
    Pickup2Dt,
    Pickup2,
    count
};
}  // namespace retail_box

/// The members of txtLease.
namespace lease_box {
enum Index {
    CapCost,
    TradeAllow,
    Payoff,
    CashDown,
    SrvCnt,
    InitFee,
    LicFees,
    AdminFee,
    LuxTax,
    TaxRate,
    SalesTax,
    Rate,
    DealDate,
    Msrp,
    ResPct,
    CustMiles,
    MaxMiles,
    MileChg,
    DemoMiles,
    DemoChg,
    Term,
    SecDep,
    Rebate,
    count
};
}  // namespace lease_box

using RetailTexts = std::array<std::string, retail_box::count>;
using LeaseTexts = std::array<std::string, lease_box::count>;

}  // namespace office::kesta
