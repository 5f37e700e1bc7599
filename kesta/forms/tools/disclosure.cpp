#include "kesta/forms/tools/disclosure.h"

#include "kesta/calc/entries.h"

namespace office::kesta {
namespace {

constexpr char countPicture[] = "##0";

std::string shown(Currency amount) {
    return Format(amount, moneyPicture);
}

Currency ifFinanced(bool financed, Currency fee) {
    return financed ? fee : 0_money;
}

Disclosure retailDisclosure(const Deal& deal) {
    const Currency cashDown = deal.CashDown + deal.Rebate;
    const Currency pickups = deal.Pickup1 + deal.Pickup2;
    return {
        .title = "DISCLOSURE",
        .rows = {{
            {"Cash Price", shown(deal.CashPrice)},
            {"Extras", shown(deal.ExtrasAmt + deal.AdminFee)},
            {"Sales Tax", shown(deal.SalesTax)},
            {"Cash Down", shown(cashDown)},
            {"Pickup Payments", shown(pickups)},
            {"Trade Allowance", shown(deal.TradeAllow)},
            {"PayOff", shown(deal.Payoff)},
            {"Total Down", shown(cashDown + pickups)},
            {"Reg/Title Fees", shown(deal.LicFees)},
            {"Srv. Contract", shown(deal.SrvCnt)},
            {"Unpaid Balance", shown(deal.NetSale)},
            {"Amount Financed", shown(deal.AmtFin)},
            {"APR", Format(deal.Apr, "#0.00")},
            {"Balloon", shown(deal.Balloon)},
            {"Total Payments", shown(deal.TotPmts)},
            {"Finance Charge", shown(deal.FinChg)},
            {"Deferred Price", shown(deal.DeferredPr)},
        }},
        .lifePremium = shown(deal.LifePrem),
        .disabilityPremium = shown(deal.AHPrem),
        .company = deal.FinCo.Name,
        .payments = Format(deal.Term, countPicture),
        .payment = shown(deal.MoPmt),
    };
}

Disclosure leaseDisclosure(const Deal& deal) {
    const Currency cashDown = deal.LseCashDown + deal.LseRebate;
    return {
        .title = "LEASE DISCLOSURE",
        .rows = {{
            {"Cap Cost", shown(deal.CapCost)},
            {"Extras", shown(deal.LseTaxExtras + deal.LseExtrasAmt + ifFinanced(deal.LseDocFin, deal.LseAdminFee))},
            {"Cash Down", shown(cashDown)},
            {"Trade Allowance", shown(deal.LseTradeAllow)},
            {"PayOff", shown(deal.LsePayoff)},
            {"Total Down", shown(cashDown + deal.LseTradeAllow - deal.LsePayoff)},
            {"Financed Initial Fee", shown(ifFinanced(deal.LseIFFin, deal.LseInitFee))},
            {"Financed Luxury Tax", shown(ifFinanced(deal.LseLuxFin, deal.LseLuxTax))},
            {"Financed Reg/Title Fees", shown(ifFinanced(deal.LseRegFin, deal.LseLicFees))},
            {"Srv. Contract", shown(deal.LseSrvCnt)},
            {"Net Cap Cost WO/ Ins.", shown(deal.LseCalcJ)},
            {"Net Cap Cost", shown(deal.LseCalcJ + deal.LseCalcH)},
            {"Lease Rate", leaseEntries[lease_box::Rate].shownText(deal)},
            {"Residual", shown(deal.LseResidual)},
            {"Total Payments", shown(deal.LseCalcG)},
            {"Monthly Sales Tax", shown(deal.LseSalesTax)},
            {"Cash On Delivery", shown(deal.LseCalcN)},
        }},
        .lifePremium = shown(deal.LseCalcD + deal.LseCalcF),
        .disabilityPremium = shown(deal.LseCalcC),
        .company = deal.LseCo.Name,
        // The first payment is part of the cash on delivery.
        .payments = Format(deal.LseTerm - 1, countPicture),
        .payment = shown(deal.LsePmt + deal.LseSalesTax),
    };
}

}  // namespace

Disclosure disclosureOf(const Deal& deal) {
    return deal.LseMode ? leaseDisclosure(deal) : retailDisclosure(deal);
}

std::string PrtDisclosure(const Disclosure& disclosure) {
    namespace words = disclosure_wording;
    const auto field = [](std::string_view figure) { return PrtValue(figure, 10); };

    ColumnWriter sheet;
    sheet.at(35, disclosure.title).endLine().emptyLines(1);
    for (const auto& [caption, figure] : disclosure.rows) sheet.at(15, caption).at(50, field(figure)).endLine();
    sheet.emptyLines(1).at(sheetMargin, words::lifePremium.around(field(disclosure.lifePremium)));
    sheet.line(words::disabilityPremium.around(field(disclosure.disabilityPremium)));
    sheet.emptyLines(1).at(sheetMargin, words::company.around(disclosure.company)).endLine();
    sheet.at(sheetMargin, words::payments.around(disclosure.payments));
    sheet.line(words::payment.around(field(disclosure.payment)));
    return sheet.emptyLines(3).take();
}

}  // namespace office::kesta
