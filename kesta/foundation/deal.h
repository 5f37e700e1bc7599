#pragma once

#include <string>

#include "kesta/foundation/deal_blocks.h"

namespace office::kesta {

/// The plan codes of a deal without credit life and without accident-and-health (A&H) cover.
inline constexpr char noLifePlan[] = "NN";
inline constexpr char noAHPlan[] = "NNN";

/// One deal: a retail sale and a lease side by side, for the same people and vehicles. A new Deal is the blank
/// worksheet. Rates are in percent (6.9 is 6.9 %) and dates are texts "mm/dd/yyyy", or empty.
struct Deal {
    Deal() { Sale1.StkNbr = blanks(8); }

    bool FinMode = true;   ///< The retail side is being priced; off on a lease and while the balloon window is open.
    bool LseMode = false;  ///< The deal is a lease.
    std::string RunDate;   ///< Today, until a deal date is typed; ages and pickup interest count from it.

    PartyBlock By, CBy;  ///< Buyer and co-buyer.
    PartyBlock Oth;      ///< Other owner, consigner or mailing address.
    VehicleSlot Sale1;   ///< Its stock number is the deal's key, and names the deal's file.
    VehicleSlot Sale2, Trd1, Trd2;

    // Retail terms.
    Integer Term = 0;      ///< The number of payments, a balloon included.
    Integer PmtDays = 0;   ///< Days to the first payment.
    Integer PmtSched = 0;  ///< Payments a year; 0, until one is picked, counts as monthly.
    Integer LifeTerm = 0, AHTerm = 0, OthInsTerm = 0;
    Single Apr = 0, AddOnRate = 0, TaxRate = 0;
    std::string LFCd;  ///< Life plan: Gross or Net, then Single or Joint.
    std::string AHCd;  ///< A&H plan: waiting rule, critical period, then Single or Joint.
    bool LevelLife = false;
    Insurer LAHCo;
    std::string DealDate, Pickup1Dt, Pickup2Dt;
    std::string DealStat;  ///< "W" working, "R" recapped or "F" finalized.
    std::string SalesP;
    std::string VehUse;  ///< "P" personal, "C" commercial or "A" agricultural.
    std::string SrvCo, SrvTerms;
    std::string SrvMonths, SrvMiles;  ///< The halves of the terms last picked, on either side of the deal.

    // Retail amounts.
    Currency CashPrice, TradeAllow, Payoff, CashDown, Rebate;
    Currency Pickup1, Pickup2;  ///< Deferred down payments.
    Currency SrvCnt, AdminFee, LicFees, GAPAmt, OthInsPrem, LifePrem, AHPrem, SalesTax, LuxTax;
    Currency PFCAmt;  ///< Loan processing fee; neither priced nor stored.
    ExtrasTable Extras;

    // Retail results.
    Currency ExtrasAmt;   ///< All add-on rows.
    Currency TaxExtras;   ///< The taxable rows.
    Currency ExtrasTot;   ///< All rows and GAP.
    Currency NetSale;     ///< Unpaid balance of the sale.
    Currency BaseAmtFin;  ///< Amount to finance before the credit premiums.
    Currency OthChg;      ///< Premiums, fees and products financed.
    Currency AmtFin, FinChg, MoPmt, TotPmts;
    Currency DeferredPr;   ///< Total sale price.
    Integer CalcStat = 0;  ///< Months that a contract runs whose payments are not monthly, else 0.
    std::string FirstPmtDt, LastPmtDt;

    // Balloon. Miles up to 9999 are a month's, more are a year's.
    Currency Balloon, Msrp, MaxBln, BlnMileChg, BlnExcessChg;
    std::string BlnDueDt;
    Single BlnPct = 0;
    Long BlnCustMiles = 0, BlnMaxMiles = 0;
    bool BlnCalc = false;
    Currency BlnCalcA, BlnCalcB;  ///< Life premium on the regular payments, and level life on the balloon.

    // Finance company.
    FinCoRec FinCo;
    std::string FinCalcCd;                ///< Type code, read by character position.
    std::string FinContract, FinProvide;  ///< Contract-form programs.
    FixedText<3> FinOrvCd;                ///< The company's code in the deal log.

    // Lease terms.
    Integer LseTerm = 0;
    double LseRate = 0;    ///< A yearly percentage for "FRC" and "GMC" lessors, else a money factor.
    Single LseResPct = 0;  ///< Lease-end value in percent of the MSRP.
    Single LseTaxRate = 0;
    Single LseDemoChg = 0;  ///< Charge per demonstrator mile.
    Long LseCustMiles = 0;  ///< Up to 9999 a month's, more a year's.
    Long LseMaxMiles = 0;   ///< Allowed a month.
    Long LseDemoMiles = 0;
    std::string LseLFCd, LseAHCd;
    Insurer LseLAHCo;
    std::string LseDealDate, LseDealStat, LseSalesP, LseVehUse, LseSrvCo, LseSrvTerms;
    /// Whether the doc fee, luxury tax, registration and initial fee are financed rather than paid up front.
    bool LseDocFin = false, LseLuxFin = false, LseRegFin = false, LseIFFin = false;

    // Lease amounts.
    Currency LseMsrp, CapCost, LseCashDown, LseTradeAllow, LsePayoff, LseRebate;
    Currency LseSrvCnt, LseAdminFee, LseLicFees, LseGAPAmt, LseInitFee, LseLuxTax;
    Currency LseMileChg;   ///< Charge per excess mile.
    Currency LseSalesTax;  ///< A month's.
    Currency SecDep;
    ExtrasTable LseExtras;

    // Lease results.
    Currency LseExtrasAmt;  ///< Hard adds.
    Currency LseTaxExtras;  ///< Soft adds.
    Currency LsePmt;        ///< Before tax.
    Currency LseMaxLev;     ///< Lease-end value before the two mileage charges.
    Currency LseExcessChg, LseDemoMlChg, LseResidual;
    Currency LseDownTax;                    ///< Tax on cash down and rebate.
    Currency LseCalcB;                      ///< A charge by the term, for the contract forms.
    Currency LseCalcC, LseCalcD, LseCalcF;  ///< A&H, credit-life and level-life premiums.
    Currency LseCalcH;                      ///< Their total.
    Currency LseCalcG;                      ///< Total of payments with tax.
    Currency LseCalcJ;                      ///< Net capitalized cost.
    Currency LseCalcN;                      ///< Cash due on delivery.
    double LseCalcRate1 = 0;                ///< Months that the trade tax credit covers.
    double LseCalcRate2 = 0;                ///< The fraction of a month in that.
    Currency LseCalcL;                      ///< Tax still due in the partly covered month.
    std::string LseFirstPmtDt, LseLastPmtDt;

    // Lessor.
    FinCoRec LseCo;
    std::string LseCalcCd;
    std::string LseContract, LseProvide, LseWrksht;
    FixedText<3> LseOrvCd;

    // Recaps.
    Single BuyRate = 0;
    double LseBuyRate = 0;
    RecapFigures Recap, LseRecap;

    // For the contract forms.
    std::string PrtSet;    ///< Four digits: the two printer settings before and after the print-forms choice.
    Integer DlrIndex = 0;  ///< The dealer to print for (see SetDealerInfo).
    std::string RVLengthTxt, LseIFFinTxt, FormArg, FormsNote;
    Numbered<std::string, 3> POWarr;
    Numbered<std::string, 10> PODlrAdd;

    // Carried through the deal file and the data page, and used nowhere else.
    Numbered<std::string, 4> DealSpare, VehSpare, LseSpare;
    Numbered<std::string, 2> CustSpare;
    Numbered<std::string, 6> LseCoSpare;
    Numbered<std::string, 3> FormSpare;
    bool DealFlag = false;
    Currency DealSpareAmt;

    bool operator==(const Deal&) const = default;
};

}  // namespace office::kesta
