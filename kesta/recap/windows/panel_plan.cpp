#include "kesta/recap/windows/panel_plan.h"

#include <functional>

#include "kesta/calc/entries.h"
#include "kesta/recap/deal_figures.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/recap/recap_sheets.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

/// `Figure` is a member of the deal or a function of it.
template <auto Figure>
std::string money(const Deal& deal) {
    return Format(std::invoke(Figure, deal), moneyPicture);
}

template <Integer Deal::*Term>
std::string term(const Deal& deal) {
    return Format(deal.*Term, "##0");
}

std::string apr(const Deal& deal) {
    return Format(deal.Apr, ratePicture);
}

std::string leaseRate(const Deal& deal) {
    return Format(deal.LseRate, leaseRatePicture(deal));
}

constexpr DealLine retailLines[] = {
    {600, "Cash Price", "lblCashPr", money<&Deal::CashPrice>},
    {860, "Extras", "lblExtras", money<&Deal::ExtrasTot>},
    {1110, "Trade Allowance", "lblTrdAllow", money<&Deal::TradeAllow>},
    {1360, "Difference", "lblDiff", money<tradeDifference>},
    {1620, "PayOff", "lblPayOff", money<&Deal::Payoff>},
    {1875, "Cash Down", "lblCashDown", money<moneyDown>},
    {2130, "Unpaid Balance", "lblUB", money<&Deal::NetSale>},
    {2380, "Service Contract", "lblSrvCnt", money<&Deal::SrvCnt>},
    {.top = 2640,
     .caption = "Admin. Fee",
     .name = "lblAdminFee",
     .text = money<&Deal::AdminFee>,
     .captionName = "lblAdmin",
     .offeredBy = &Settings::OptAdmin},
    {2900, "Reg/Title", "lblRegTitle", money<&Deal::LicFees>},
    {3400, "Sales Tax", "lblTaxAmt", money<&Deal::SalesTax>},
    {3650, "Loan", "lblLoanAmt", money<&Deal::BaseAmtFin>},
    {4100, "APR", "lblAPR", apr, {520, 500}},
    {4100, "Term", "lblTerm", term<&Deal::Term>, {2180, 360}},
    {4420, "Monthly Payment", "lblMoPmt", money<&Deal::MoPmt>},
    {4680, "Total of Payments", "lblTtlPmts", money<&Deal::TotPmts>},
    {4940, "Amount Financed", "lblAmtFin", money<&Deal::AmtFin>},
    {5190, "Finance Charge", "lblFinChrg", money<&Deal::FinChg>},
    {5440, "Deferred Price", "lblDefPr", money<&Deal::DeferredPr>},
};

constexpr DealLine leaseLines[] = {
    {600, "Cap Cost", "lblCapCost", money<&Deal::CapCost>},
    {860, "Extras", "lblLseExtras", money<leaseExtras>},
    {1110, "Trade Allowance", "lblLseTrdAllow", money<&Deal::LseTradeAllow>},
    {1360, "Difference", "lblLseDiff", money<leaseTradeDifference>},
    {1620, "PayOff", "lblLsePayOff", money<&Deal::LsePayoff>},
    {1875, "Cash Down", "lblLseDownPmt", money<leaseMoneyDown>},
    {2130, "Service Contract", "lblLseSrvCnt", money<&Deal::LseSrvCnt>},
    {2380,
     "Upfront Initial Fee",
     "lblLseInitFee",
     money<&Deal::LseInitFee>,
     {},
     "Label54",
     &Deal::LseIFFin,
     "Fin. Initial Fee"},
    {2640,
     "Upfront Reg/Title",
     "lblLseRegFee",
     money<&Deal::LseLicFees>,
     {},
     "Label55",
     &Deal::LseRegFin,
     "Financed Reg/Title"},
    {2900,
     "Upfront Doc Fee",
     "lblLseDocFee",
     money<&Deal::LseAdminFee>,
     {},
     "lblLseDoc",
     &Deal::LseDocFin,
     "Financed Doc Fee",
     &Settings::OptAdmin},
    {3400, "Sales Tax", "lblLseTax", money<&Deal::LseSalesTax>},
    {3735, "Lease Rate", "lblLseRate", leaseRate, {1060, 660}},
    {3735, "Term", "lblLseTerm", term<&Deal::LseTerm>, {2280, 360}},
    {4100, "Lease Payment", "lblLsePmt", money<leasePaymentWithTax>},
    {4360, "Total of Payments", "lblLseTtlPmts", money<&Deal::LseCalcG>},
    {4640, "Net Cap Cost", "lblNetCapCost", money<&Deal::LseCalcJ>},
    {4900, "Credit Insurance", "lblLseLAH", money<&Deal::LseCalcH>},
    {5170, "Actual LEV", "lblResidual", money<&Deal::LseResidual>},
    {5440, "Cash on Delivery", "lblLseCOD", money<&Deal::LseCalcN>},
};

constexpr std::size_t unlimited = 0;

}  // namespace

constinit const PanelPlan retailPanelPlan = {
    .side = retailSide,
    .index = 0,
    .layoutCode = "R:",
    .calculate = RecapCalc,
    .sheet = retailRecapSheet,
    .traps = {.fill = "FILL RECAP", .update = "UPDATE RECAP", .boxes = "RECAP", .print = "PRINT RECAP"},
    .names = {.boxes = "txtRecap",
              .salesperson = "lblSalesPers",
              .topRule = "Line1",
              .divider = "Line2",
              .allowanceCaption = "lblOUAllow",
              .allowance = "lblOverAllow",
              .totalCost = "lblTtlCost",
              .unitProfit = "lblUnitPrft",
              .premiumReserves = "lblLAHRes",
              .serviceReserve = "lblSrvRes",
              .totalReserve = "lblTtlRes",
              .totalProfit = "lblTtlProfit",
              .asmCaption = "lblASMComm",
              .asmParenthesis = "lblASMPar",
              .adminFee = "lblDoc",
              .calcChecks = {"chkComm1", "chkComm2", "chkASMComm", "chkFinRes"},
              .costLines = {"lblCost1", "lblCost2", "lblCost3"}},
    .texts = {.buyRate = "Buy APR Rate",
              .premiumReserves = "Life and Disability Reserve",
              .serviceCost = "SRV Cost",
              .adminFee = "Title/Reg Proc. Fee",
              .financeReserveTip = "UnCheck Box to Manually Override Finance Reserve Amount",
              .printTip = "Print Recap Sheet"},
    .boxes = {.buyRate = {{4040, 600}, 5, "Enter Bank Buy APR Rate"},
              .acv = {{5860, 960}, 10, "Enter Actual Cash Value of Trades"},
              .invoice = {{5860, 960}, 10, "Enter Unit Invoice Amount"},
              .pack = {{5860, 960}, 10, "Enter Dealer Pack"},
              .addCostDesc = {{3040, 2760}, 22, "Enter Front End Add Cost Description"},
              .addCost = {{5860, 960}, 10, "Enter Cost Amount for Description to the left"},
              .percent = {{2820, 600}, 6},
              .computed = {{5860, 960}, 10},
              .serviceCost = {{4040, 760}, 8, "Enter Service Contract Cost"},
              .lineCost = {{4040, 760}, 8, "Enter Appropriate Cost"}},
    .rateAlign = Align::Right,
    .dealLines = retailLines,
    .figureColumn = {1620, 960},
    .exitButton = {7440, 600},
    .printButton = {8400, 600},
    .firstRowTop = 340,
};

constinit const PanelPlan leasePanelPlan = {
    .side = leaseSide,
    .index = 1,
    .layoutCode = "L:",
    .calculate = LseRecapCalc,
    .sheet = [](const Deal& deal, const Settings&) { return leaseRecapSheet(deal); },
    .traps = {.fill = "FILL LSE RECAP", .update = "UPDATE LSE RECAP", .boxes = "LSE RECAP", .print = "PRINT LSE RECAP"},
    .names = {.boxes = "txtLseRecap",
              .salesperson = "lblLseSalesPers",
              .topRule = "Line4",
              .divider = "Line3",
              .allowanceCaption = "lblLseOUAllow",
              .allowance = "lblLseOverAllow",
              .totalCost = "lblLseTtlCost",
              .unitProfit = "lblLseUnitPrft",
              .premiumReserves = "lblLseLAHRes",
              .serviceReserve = "lblLseSrvRes",
              .totalReserve = "lblLseTtlRes",
              .totalProfit = "lblLseTtlPrft",
              .asmCaption = "lblLseASMComm",
              .asmParenthesis = "lblLseASMPar",
              .adminFee = "lblLseAdmin",
              .calcChecks = {"chkLseComm1", "chkLseComm2", "chkLseASMComm", "chkLseFinRes"},
              .costLines = {"lblLseCost1", "lblLseCost2", "lblLseCost3"}},
    .texts = {.buyRate = "Buy Lse Rate",
              .premiumReserves = "Life & Disability Reserve",
              .serviceCost = "Srv Cost",
              .adminFee = "Admin. Fee",
              .financeReserveTip = "UnCheck to Manually Override Finance Reserve Amount",
              .printTip = "Print Recap Info"},
    .boxes = {.buyRate = {{4020, 700}, 7, "Enter Lease Buy Rate"},
              .acv = {{5860, 940}, 10, "Enter Actual cash value of trades"},
              .invoice = {{5860, 940}, unlimited, "Enter Vehicle Invoice"},
              .pack = {{5860, 940}, unlimited, "Enter Dealer Pack"},
              .addCostDesc = {{3040, 2760}, unlimited, "Enter Front End Extra Description"},
              .addCost = {{5860, 940}, unlimited, "Enter Cost for Description to the left"},
              .percent = {{2840, 600}, unlimited},
              .computed = {{5860, 940}, unlimited},
              .serviceCost = {{4040, 680}, unlimited, "Enter Service Contract Cost"},
              .lineCost = {{4040, 680}, unlimited, "Enter Total Costs for this line"}},
    .rateAlign = Align::Left,
    .dealLines = leaseLines,
    .figureColumn = {1720, 940},
    .exitButton = {7800, 500},
    .printButton = {8640, 500},
    .firstRowTop = 330,
};

}  // namespace office::kesta
