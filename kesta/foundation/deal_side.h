#pragma once

#include "kesta/foundation/deal.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

/// Where one side of the deal keeps what both sides have, so that retail and lease can share their code:
/// `deal.*side.SalesP`, `(deal.*side.Recap).Pack`, `settings.*side.DefAdd`.
struct DealSide {
    Currency Deal::*Price;
    Currency Deal::*TradeAllow;
    Currency Deal::*Payoff;
    Currency Deal::*CashDown;
    Currency Deal::*Rebate;
    Currency Deal::*SrvCnt;
    Currency Deal::*AdminFee;
    Currency Deal::*LicFees;
    Currency Deal::*GAPAmt;
    Currency Deal::*Payment;
    Integer Deal::*Term;
    std::string Deal::*DealDate;
    std::string Deal::*SalesP;
    std::string Deal::*VehUse;
    std::string Deal::*SrvCo;
    std::string Deal::*SrvTerms;
    std::string Deal::*LFCd;
    std::string Deal::*AHCd;
    std::string Deal::*CalcCd;
    FixedText<3> Deal::*OrvCd;
    Insurer Deal::*LAHCo;
    FinCoRec Deal::*Company;
    ExtrasTable Deal::*Extras;
    RecapFigures Deal::*Recap;
    DefaultAddOns Settings::*DefAdd;
    CostLineSettings Settings::*RcpLines;
};

inline constexpr DealSide retailSide = {
    .Price = &Deal::CashPrice,
    .TradeAllow = &Deal::TradeAllow,
    .Payoff = &Deal::Payoff,
    .CashDown = &Deal::CashDown,
    .Rebate = &Deal::Rebate,
    .SrvCnt = &Deal::SrvCnt,
    .AdminFee = &Deal::AdminFee,
    .LicFees = &Deal::LicFees,
    .GAPAmt = &Deal::GAPAmt,
    .Payment = &Deal::MoPmt,
    .Term = &Deal::Term,
    .DealDate = &Deal::DealDate,
    .SalesP = &Deal::SalesP,
    .VehUse = &Deal::VehUse,
    .SrvCo = &Deal::SrvCo,
    .SrvTerms = &Deal::SrvTerms,
    .LFCd = &Deal::LFCd,
    .AHCd = &Deal::AHCd,
    .CalcCd = &Deal::FinCalcCd,
    .OrvCd = &Deal::FinOrvCd,
    .LAHCo = &Deal::LAHCo,
    .Company = &Deal::FinCo,
    .Extras = &Deal::Extras,
    .Recap = &Deal::Recap,
    .DefAdd = &Settings::DefAdd,
    .RcpLines = &Settings::RcpLines,
};

inline constexpr DealSide leaseSide = {
    .Price = &Deal::CapCost,
    .TradeAllow = &Deal::LseTradeAllow,
    .Payoff = &Deal::LsePayoff,
    .CashDown = &Deal::LseCashDown,
    .Rebate = &Deal::LseRebate,
    .SrvCnt = &Deal::LseSrvCnt,
    .AdminFee = &Deal::LseAdminFee,
    .LicFees = &Deal::LseLicFees,
    .GAPAmt = &Deal::LseGAPAmt,
    .Payment = &Deal::LsePmt,
    .Term = &Deal::LseTerm,
    .DealDate = &Deal::LseDealDate,
    .SalesP = &Deal::LseSalesP,
    .VehUse = &Deal::LseVehUse,
    .SrvCo = &Deal::LseSrvCo,
    .SrvTerms = &Deal::LseSrvTerms,
    .LFCd = &Deal::LseLFCd,
    .AHCd = &Deal::LseAHCd,
    .CalcCd = &Deal::LseCalcCd,
    .OrvCd = &Deal::LseOrvCd,
    .LAHCo = &Deal::LseLAHCo,
    .Company = &Deal::LseCo,
    .Extras = &Deal::LseExtras,
    .Recap = &Deal::LseRecap,
    .DefAdd = &Settings::DefLseAdd,
    .RcpLines = &Settings::LseRcpLines,
};

inline const DealSide& activeSide(const Deal& deal) {
    return deal.LseMode ? leaseSide : retailSide;
}

}  // namespace office::kesta
