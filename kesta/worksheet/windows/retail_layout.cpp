#include "kesta/worksheet/payment_schedule.h"
#include "kesta/worksheet/windows/retail_screen.h"
#include "platform/forms/window.h"

namespace office::kesta {
namespace {

namespace box = retail_box;
using namespace grid;

// The left side, from the top.
constexpr double priceRow = 1.25;
constexpr double tradeRow = priceRow + 2;
constexpr double rebateRow = priceRow + 6;
constexpr double serviceRow = 11.6;
constexpr double adminFeeRow = serviceRow + 2;
constexpr double salesTaxRow = serviceRow + 4;
constexpr double luxuryTaxRow = serviceRow + 5;
constexpr double aprRow = lastRow - 1;

constexpr double addOnRow = termsRow + 8.4;
constexpr double levelLifeRow = ahRow + 2;
constexpr double otherInsuranceRow = ahRow + 3;

constexpr Twips balloonFrameGrowth = 400;

Design inBalloonFrame(Design design, Rect at) {
    design.at = at;
    design.tag = "B:W%";
    design.font = {.name = "MS Serif", .size = 6.75};
    return design;
}

Design premiumBox(const char* name) {
    return {.name = name,
            .text = "0.00",
            .align = Align::Right,
            .backColour = resultColour,
            .tabStop = false,
            .locked = true};
}

}  // namespace

DealScreen::Plan RetailScreen::plan() {
    return {
        .side = retailSide,
        .entries = retailEntries,
        .panel = "pbxKS[0]",
        .layoutCode = "D:",
        .boxes = "txtDeal",
        .boxTrap = "DEAL",
        .salesperson = {"cboSalesPers", "Type in Salesperson or Select from List", "SALESPERSON"},
        .serviceCompany = {"cboSrvName", "Enter or Select Service Cnt Company Name", "SRV NAME"},
        .serviceTerms = {"cboSrvTerms", "Enter or Select Service Cnt Terms (Mo/Miles)", "SRV TERMS"},
        .serviceRow = serviceRow,
        .stockNumber = "lblStkNbr",
        .lastName = "lblLastName",
        .status = "lblDealStat",
        .statusLetter = &Deal::DealStat,
        .company = {"txtFinCo", "Select Finance Company", "lstFinCo", "KESTA - FIN CO", "KESTA - FIN CO LIST"},
        .plans = {"cboLAHName", "lstLAHAdr", "cboLFList", "cboAHList", "Select Type of A&H", "LF LIST", "AH LIST"},
    };
}

RetailScreen::RetailScreen(Container& page, BoxScheme& scheme)
    : DealScreen(page, plan(), scheme),
      chkTaxCrdt(grid_.check({.name = "chkTaxCrdt",
                              .text = "Tax Crdt",
                              .tip = "Gives Credit for Trade When Checked (If Charge Taxes)",
                              .checked = true},
                             asideCheck, tradeRow)),
      chkPPInt(grid_.check(
          {.name = "chkPPInt", .text = "Pickup Interest", .tip = "Charges Interest on Pickup Pmts When Checked"},
          asideCheck, rebateRow)),
      lblRebate(grid_.caption("Rebate", amountsAfterAside, rebateRow, "lblDScn[30]")),
      lblAdminFee(grid_.caption("Title/Reg. Process Fee", amounts, adminFeeRow, "lblAdminFee")),
      salesTax(grid_.calcSwitch({.text = "("}, {.name = "chkTax", .tip = "UnCheck Box to Manually Override Tax Amount"},
                                "", amountsAfterAside.caption, salesTaxRow)),
      luxuryTax(grid_.calcSwitch({.name = "lblDScn[12]", .text = "Luxury Tax ("},
                                 {.name = "chkLuxTax", .tip = "UnCheck Box to Manually Override Luxury Tax Amount"},
                                 "lblDScn[32]", amounts.caption, luxuryTaxRow)),
      lblAddOn(grid_.caption("Add-On", terms, addOnRow, "lblAddOn")),
      lblAddOnPer(grid_.percentSign(terms, addOnRow, "lblAddOnPer")),
      cboVehUse(grid_.picker({.name = "cboVehUse", .tip = "Select Vehicle Use (Personal/Commercial/Agriculture)"},
                             vehicleUse.figure, lastRow)),
      cboPmtType(grid_.picker({.name = "cboPmtType", .tip = "Select Payment Frequency (Default Monthly)"},
                              {terms.caption.left, terms.figure.right}, termsRow)),
      lblFPDate(grid_.result("First Pmt Date", "lblFPDate", terms, termsRow + 3)),
      lblMPAmt(grid_.payment("PAYMENT", "lblMPAmt")),
      fraBln(panel.add<Frame>({.name = "fraBln", .at = {5030, 2620, 1820, 1060}, .tag = "D:H#1060W#1820"})),
      cmdBalloon(fraBln.add<Button>(inBalloonFrame(
          {.name = "cmdBalloon", .text = "&Balloon", .tip = "To Calculate Balloon Amt", .tabStop = false},
          {60, 160, 740, 240}))),
      chkBlnLvl(fraBln.add<CheckBox>(
          inBalloonFrame({.name = "chkBlnLvl", .text = "Include Level Life", .tabStop = false}, {60, 740, 1680, 240}))),
      chkInputPrem(grid_.check({.name = "chkInputPrem", .text = "IN&PUT", .tip = "Manual Input of Premiums"},
                               {premiums.left, 8900}, protectionRow)),
      lblInsTerm(grid_.heading({.name = "lblInsTerm", .text = "TERM", .visible = false}, planTerms, protectionRow)),
      txtLFAmt(grid_.add<TextBox>(premiumBox("txtLFAmt"), premiums, lifeRow)),
      txtAHAmt(grid_.add<TextBox>(premiumBox("txtAHAmt"), premiums, ahRow)),
      txtLvlLF(grid_.add<TextBox>({.name = "txtLvlLF",
                                   .text = "NO LEVEL PROTECTION",
                                   .backColour = resultColour,
                                   .visible = false,
                                   .tabStop = false,
                                   .locked = true},
                                  grid::plans, levelLifeRow)),
      lblLvlLF(grid_.result({.name = "lblLvlLF", .align = Align::Right, .visible = false}, premiums, levelLifeRow)),
      txtPIDesc(
          grid_.add<TextBox>({.name = "txtPIDesc", .tip = "Type of Other Insurance"}, grid::plans, otherInsuranceRow)) {
    layOutSale();
    layOutFees();
    layOutLoan();
    layOutBalloon();
    layOutProtection();
    orderTabs();

    governFigures();
    governPickers();
    governProtection();
}

void RetailScreen::addResult(std::string_view caption, std::string_view name, std::string RetailResults::*text,
                             const FigureColumn& column, double row) {
    results_.emplace_back(&grid_.result(caption, name, column, row), text);
}

void RetailScreen::layOutSale() {
    addBox("Cash Price", box::CashPrice, amounts, priceRow);
    addResult("Extras", "lblExtrasAmt", &RetailResults::lblExtrasAmt, amounts, priceRow + 1);
    results_.back().first->setTip("Total of Extras from Extras Screen");
    addBox("Trade Allowance", box::TradeAllow, amountsAfterAside, tradeRow);
    addResult("Difference", "lblDiffAmt", &RetailResults::lblDiffAmt, amounts, tradeRow + 1);
    addBox("Payoff", box::Payoff, amounts, tradeRow + 2);
    addBox("Cash Down", box::CashDown, amounts, tradeRow + 3);
    addBox(box::Rebate, amounts.figure, rebateRow);
    addBox("Due", box::Pickup1Dt, asides, rebateRow + 1);
    addBox("Pickup Pmt", box::Pickup1, amountsAfterAside, rebateRow + 1);
    addBox("Due", box::Pickup2Dt, asides, rebateRow + 2);
    addBox("Pickup Pmt", box::Pickup2, amountsAfterAside, rebateRow + 2);
    addResult("Unpaid Balance", "lblUBAmt", &RetailResults::lblUBAmt, amounts, rebateRow + 3);
}

void RetailScreen::layOutFees() {
    addBox("Srv Cnt", box::SrvCnt, amounts, serviceRow + 1);
    addBox(box::AdminFee, amounts.figure, adminFeeRow);
    addBox("Registration/Title", box::LicFees, amounts, adminFeeRow + 1);
    addBox("Tax Rate", box::TaxRate, asides, salesTaxRow);
    grid_.percentSign(asides, salesTaxRow);
    addBox(box::SalesTax, amounts.figure, salesTaxRow);
    addBox(box::LuxTax, amounts.figure, luxuryTaxRow);
    addBox("APR", box::Apr, asides, aprRow);
    grid_.percentSign(asides, aprRow);
    addResult("Loan Amt", "lblLoanAmt", &RetailResults::lblLoanAmt, amountsAfterAside, aprRow);
    grid_.caption("Veh Use", vehicleUse, lastRow);
    cboVehUse.setItems({"P", "C", "A"});
    cboVehUse.setListIndex(0);
    addBox("Deal Date", box::DealDate, dealDate, lastRow);
}

void RetailScreen::layOutLoan() {
    const Label& heading = grid_.heading({.text = "FINANCE COMPANY NAME"}, {6050, 7880}, companyRow - 0.9);
    grid_.rule("", {rightSide.left, heading.left()}, heading);
    grid_.rule("", {heading.right(), rightSide.right}, heading);

    for (const PaymentType& type : paymentTypes) cboPmtType.addItem(type.caption);
    cboPmtType.setListIndex(0);
    addBox("Term", box::Term, terms, termsRow + 1);
    addBox("Days to 1st Pmt", box::PmtDays, terms, termsRow + 2);
    addBox(box::AddOnRate, terms.figure, addOnRow);

    addResult("Amount Financed", "lblAmtFin", &RetailResults::lblAmtFin, results, termsRow);
    addResult("Finance Charge", "lblFinChrg", &RetailResults::lblFinChrg, results, termsRow + 1);
    addResult("Total of Payments", "lblTtlPmts", &RetailResults::lblTtlPmts, results, termsRow + 2);
    addResult("Deferred Price", "lblDefPr", &RetailResults::lblDefPr, results, termsRow + 3);
}

void RetailScreen::layOutBalloon() {
    txtDeal.add(fraBln, box::Balloon, inBalloonFrame(boxDesign(box::Balloon), {860, 160, 880, 240})).setTabStop(false);
    fraBln.add<Label>(inBalloonFrame({.name = "lblBlnDue", .text = "Due", .align = Align::Right}, {60, 450, 740, 240}));
    txtDeal.add(fraBln, box::BlnDueDt, inBalloonFrame(boxDesign(box::BlnDueDt), {860, 450, 880, 240}));
}

void RetailScreen::layOutProtection() {
    const Label& heading = grid_.heading({.text = "PROTECTION"}, {6170, 7210}, protectionRow);
    grid_.rule("Line1", {grid::plans.left, heading.left()}, heading);
    grid_.rule("Line2", {heading.right(), grid::plans.right}, heading);

    addBox(box::LifeTerm, planTerms, lifeRow).setVisible(false);
    addBox(box::AHTerm, planTerms, ahRow).setVisible(false);
    addResult("Total Premium", "lblTtlPrem", &RetailResults::lblTtlPrem, results, ahRow + 1);
    addBox(box::OthInsTerm, planTerms, otherInsuranceRow);
    addBox(box::OthInsPrem, premiums, otherInsuranceRow);
}

void RetailScreen::orderTabs() {
    const auto at = [this](int index) { return &txtDeal[index]; };
    // Each plan is followed by its premium: a recalculation in between would drop the plan as unpaid.
    // clang-format off
    panel.window().setTabOrder({
        &salesperson, at(box::CashPrice), at(box::TradeAllow), at(box::Payoff), at(box::CashDown), at(box::Rebate),
        &chkPPInt, at(box::Pickup1Dt), at(box::Pickup1), at(box::Pickup2Dt), at(box::Pickup2),
        &serviceCompany, &serviceTerms, at(box::SrvCnt), at(box::AdminFee), at(box::LicFees),
        at(box::TaxRate), at(box::SalesTax), at(box::LuxTax), at(box::Apr), at(box::AddOnRate),
        &cboVehUse, at(box::DealDate), &cmdBalloon, at(box::Balloon), at(box::BlnDueDt), &chkBlnLvl,
        &company.box, &company.list, &cboPmtType, at(box::Term), at(box::PmtDays),
        &chkInputPrem, &plans.insurer, &plans.life, &txtLFAmt, at(box::LifeTerm), &plans.ah, &txtAHAmt, at(box::AHTerm),
        &txtLvlLF, at(box::OthInsTerm), &txtPIDesc, at(box::OthInsPrem),
    });
    // clang-format on
}

void RetailScreen::enlargeBalloonFrame() {
    fraBln.move({fraBln.left(), fraBln.top() - balloonFrameGrowth, fraBln.width() + balloonFrameGrowth,
                 fraBln.height() + balloonFrameGrowth});
}

void RetailScreen::closeUp() {
    DealScreen::closeUp();
    fraBln.setLeft(lblFPDate.right() - fraBln.width());
}

}  // namespace office::kesta
