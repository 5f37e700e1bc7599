#include "kesta/worksheet/windows/lease_screen.h"
#include "platform/forms/window.h"

namespace office::kesta {
namespace {

namespace box = lease_box;
using namespace grid;

// The left side, from the top.
constexpr double capCostRow = 1.25;
constexpr double tradeRow = capCostRow + 2;
constexpr double serviceRow = 9;
constexpr double feesRow = serviceRow + 2;
constexpr double luxuryTaxRow = feesRow + 3;
constexpr double salesTaxRow = lastRow - 2;

constexpr double milesRow = termsRow + 2;
constexpr double depositRow = termsRow + 8;

}  // namespace

DealScreen::Plan LeaseScreen::plan() {
    return {
        .side = leaseSide,
        .entries = leaseEntries,
        .panel = "pbxKS[1]",
        .layoutCode = "L:",
        .boxes = "txtLease",
        .boxTrap = "LEASE",
        .salesperson = {"cboLseSalesP", "Enter or Select Salesperson", "LSE SALESPERSON"},
        .serviceCompany = {"cboLseSrvName", "Enter or Select Service Contract Company Name", "LSE SRV NAME"},
        .serviceTerms = {"cboLseSrvTerms", "Enter or Select Service Contract Months/Miles", "LSE SRV TERMS"},
        .serviceRow = serviceRow,
        .stockNumber = "lblLseStkNbr",
        .lastName = "lblLseLName",
        .status = "lblLseStat",
        .statusLetter = &Deal::LseDealStat,
        .company = {"txtLseFinCo", "Select Lessor Company", "lstLseFinCo", "LSE FINCO", "KESTA - LSE FIN CO LIST"},
        .plans = {"cboLseLAHName", "lstLseLAHAdr", "cboLseLFList", "cboLseAHList", "Select Type of Credit Disability",
                  "LSE LF LIST", "LSE AH LIST"},
    };
}

LeaseScreen::LeaseScreen(Container& page, BoxScheme& scheme)
    : DealScreen(page, plan(), scheme),
      chkLseTaxCrdt(grid_.check({.name = "chkLseTaxCrdt",
                                 .text = "Tax Crdt",
                                 .tip = "Check Box to figure tax Credit if have Sales Tax Else Ignored"},
                                asideCheck, tradeRow)),
      lblLseInitFee(grid_.caption("", amounts, feesRow, "lblLScn[8]")),
      lblLseReg(grid_.caption("", amounts, feesRow + 1, "lblLseReg")),
      lblLseDoc(grid_.caption("", amounts, feesRow + 2, "lblLseDoc")),
      luxuryTax(grid_.calcSwitch({.name = "lblLseLux"},
                                 {.name = "chkLseLuxTax", .tip = "UnCheck Box to Manually Override Luxury tax Amount"},
                                 "lblLScn[36]", amounts.caption, luxuryTaxRow)),
      salesTax(grid_.calcSwitch({.text = "("},
                                {.name = "chkLseTax", .tip = "UnCheck to Manually Override Sales Tax Amount"}, "",
                                amountsAfterAside.caption, salesTaxRow)),
      cboLseUse(grid_.picker({.name = "cboLseUse", .tip = "Select Vehicle Use (Personal/Commercial/Agricultural)"},
                             vehicleUse.figure, lastRow)),
      txtLseExMlChrg(grid_.add<TextBox>({.name = "txtLseExMlChrg",
                                         .text = "0.00",
                                         .align = Align::Right,
                                         .backColour = resultColour,
                                         .tabStop = false,
                                         .locked = true},
                                        results.figure, termsRow + 1)),
      securityDeposit(
          grid_.calcSwitch({.text = "Sec. Deposit ("},
                           {.name = "chkSecDep", .tip = "UnCheck Box to Manually Override Security Deposit Amount"}, "",
                           {terms.caption.left - 190, terms.caption.right}, depositRow)),
      lblLsePmt(grid_.payment("LEASE PAYMENT", "lblLsePmt")),
      chkLseNoLvl(grid_.check({.name = "chkLseNoLvl", .text = "No &Level", .tip = "Check to not figure level life"},
                              premiums, protectionRow)) {
    layOutCapCost();
    layOutLease();
    layOutProtection();
    orderTabs();

    governFigures();
    governPickers();
}

void LeaseScreen::addResult(std::string_view caption, std::string_view name, std::string LeaseResults::*text,
                            const FigureColumn& column, double row) {
    results_.emplace_back(&grid_.result(caption, name, column, row), text);
}

void LeaseScreen::layOutCapCost() {
    addBox("Cap Cost", box::CapCost, amounts, capCostRow);
    addResult("Extras", "lblLseExtras", &LeaseResults::lblLseExtras, amounts, capCostRow + 1);
    addBox("Trade Allowance", box::TradeAllow, amountsAfterAside, tradeRow);
    addResult("Difference", "lblLseDiff", &LeaseResults::lblLseDiff, amounts, tradeRow + 1);
    addBox("Payoff", box::Payoff, amounts, tradeRow + 2);
    addBox("Cash Down", box::CashDown, amounts, tradeRow + 3);
    addBox("Rebates", box::Rebate, amounts, tradeRow + 4);

    addBox("Service Contract", box::SrvCnt, amounts, serviceRow + 1);
    addBox(box::InitFee, amounts.figure, feesRow);
    addBox(box::LicFees, amounts.figure, feesRow + 1);
    addBox(box::AdminFee, amounts.figure, feesRow + 2);
    addBox(box::LuxTax, amounts.figure, luxuryTaxRow);
    addResult("Net Cap Cost", "lblLseNetCap", &LeaseResults::lblLseNetCap, amounts, luxuryTaxRow + 1);

    addBox("Tax Rate", box::TaxRate, asides, salesTaxRow);
    grid_.percentSign(asides, salesTaxRow);
    addBox(box::SalesTax, amounts.figure, salesTaxRow);
    addBox("Lease Rate", box::Rate, asides, salesTaxRow + 1);
    grid_.caption("Veh Use", vehicleUse, lastRow);
    cboLseUse.setItems({"P", "C"});
    cboLseUse.setListIndex(0);
    addBox("Deal Date", box::DealDate, dealDate, lastRow);
}

void LeaseScreen::layOutLease() {
    const Label& heading = grid_.heading({.name = "lblLScn[28]", .text = "LESSOR"}, {6580, 7350}, companyRow - 0.9);
    grid_.rule("Line5", {rightSide.left, heading.left()}, heading);
    grid_.rule("Line6", {heading.right(), rightSide.right}, heading);

    addBox("MSRP", box::Msrp, terms, termsRow);
    addBox("LEV Factor %", box::ResPct, terms, termsRow + 1);
    addBox("Customer Miles", box::CustMiles, terms, milesRow);
    addBox("Max Monthly Miles", box::MaxMiles, terms, milesRow + 1);
    addBox("Charge per Mile", box::MileChg, terms, milesRow + 2);
    addBox("Demo Miles", box::DemoMiles, terms, milesRow + 3);
    addBox("Per Demo Mile", box::DemoChg, terms, milesRow + 4);
    addBox("Term", box::Term, terms, depositRow - 1);
    addBox(box::SecDep, terms.figure, depositRow);

    addResult("Maximum LEV", "lblMaxLEV", &LeaseResults::lblMaxLEV, results, termsRow);
    grid_.caption("Excess Mi Charge", results, termsRow + 1);
    results_.emplace_back(&txtLseExMlChrg, &LeaseResults::txtLseExMlChrg);
    addResult("Demo Mi Charge", "lblLseDemo", &LeaseResults::lblLseDemo, results, termsRow + 2);
    addResult("Residual", "lblResidual", &LeaseResults::lblResidual, results, termsRow + 3);
    results_.emplace_back(&lblLsePmt, &LeaseResults::lblLsePmt);
    addResult("Total of Payments", "lblLseTtlPmts", &LeaseResults::lblLseTtlPmts, results, depositRow - 1);
    addResult("Cash on Delivery", "lblLseCODel", &LeaseResults::lblLseCODel, results, depositRow);
}

void LeaseScreen::layOutProtection() {
    const Label& heading = grid_.heading({.name = "lblLScn[35]", .text = "PROTECTION"}, {6170, 7210}, protectionRow);
    grid_.rule("Line3", {grid::plans.left, heading.left()}, heading);
    grid_.rule("Line4", {heading.right(), grid::plans.right}, heading);

    addResult("", "lblLseLFPrem", &LeaseResults::lblLseLFPrem, results, lifeRow);
    addResult("", "lblLseAHPrem", &LeaseResults::lblLseAHPrem, results, ahRow);
    results_.emplace_back(&grid_.result({.name = "lblLseLvl", .text = "NO LEVEL PROTECTION"}, grid::plans, ahRow + 1),
                          &LeaseResults::lblLseLvl);
    addResult("", "lblLseLvlPrem", &LeaseResults::lblLseLvlPrem, results, ahRow + 1);
    addResult("Total Premium", "lblLseLAH", &LeaseResults::lblLseLAH, results, ahRow + 2);
}

void LeaseScreen::orderTabs() {
    const auto at = [this](int index) { return &txtLease[index]; };
    // clang-format off
    panel.window().setTabOrder({
        &salesperson, at(box::CapCost), at(box::TradeAllow), at(box::Payoff), at(box::CashDown), at(box::Rebate),
        &serviceCompany, &serviceTerms, at(box::SrvCnt), at(box::InitFee), at(box::LicFees), at(box::AdminFee),
        at(box::LuxTax), at(box::TaxRate), at(box::SalesTax), at(box::Rate), &cboLseUse, at(box::DealDate),
        &company.box, &company.list, at(box::Msrp), at(box::ResPct), at(box::CustMiles), at(box::MaxMiles),
        at(box::MileChg), at(box::DemoMiles), at(box::DemoChg), at(box::Term), at(box::SecDep),
        &chkLseNoLvl, &plans.insurer, &plans.life, &plans.ah,
    });
    // clang-format on
}

}  // namespace office::kesta
