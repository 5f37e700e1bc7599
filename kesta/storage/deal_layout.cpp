#include "kesta/storage/deal_layout.h"

namespace office::kesta {
namespace {

using namespace item;

Items joined(std::initializer_list<Items> groups) {
    Items items;
    for (const Items& group : groups) items.insert(items.end(), group.begin(), group.end());
    return items;
}

Items each(auto&& variables) {
    return Items(variables.begin(), variables.end());
}

// The rows below follow the file, not the formatter.
// clang-format off

Items retailLine(Deal& deal, DealChecks& checks, PlanCaptions& plans) {
    return joined({
        {nothing(), deal.SalesP, deal.CashPrice, deal.TradeAllow, deal.Payoff, placeholder(plainText(deal.CashDown)),
         deal.SrvCnt, deal.AdminFee, deal.LicFees, deal.TaxRate, deal.SalesTax, deal.LuxTax, deal.Apr, deal.AddOnRate,
         deal.Balloon, deal.BlnDueDt, deal.DealDate, deal.Term, deal.PmtDays, deal.LifeTerm, deal.AHTerm,
         deal.OthInsTerm, deal.OthInsPrem, deal.CashDown, deal.Rebate,
         deal.Pickup1, deal.Pickup1Dt, deal.Pickup2, deal.Pickup2Dt, deal.DealStat, deal.SrvCo, deal.SrvTerms,
         plan(deal.AHCd, plans.ah), deal.GAPAmt, deal.FinCalcCd, plan(deal.LFCd, plans.life), deal.LevelLife,
         deal.PmtSched, checkBox(checks.chkTaxCrdt), placeholder(""), deal.VehUse, insurer(deal.LAHCo),
         checkBox(checks.chkTax), checkBox(checks.chkLuxTax), checkBox(checks.chkPPInt), deal.PrtSet},
        each(deal.DealSpare)});
}

Items leaseLine(Deal& deal, DealChecks& checks, PlanCaptions& plans) {
    return joined({
        {deal.LseSalesP, deal.CapCost, deal.LseTradeAllow, deal.LsePayoff, placeholder("0"),
         deal.LseSrvCnt, deal.LseInitFee, deal.LseLicFees, deal.LseAdminFee, deal.LseLuxTax, deal.LseTaxRate,
         deal.LseSalesTax, deal.LseRate, deal.LseDealDate, deal.LseMsrp, deal.LseResPct,
         deal.LseCustMiles, deal.LseMaxMiles, deal.LseMileChg, deal.LseDemoMiles, deal.LseDemoChg,
         deal.LseTerm, deal.SecDep, deal.LseCashDown, deal.LseRebate, deal.LseVehUse, deal.LseDealStat,
         deal.LseLuxFin, deal.LseRegFin, deal.LseDocFin,
         plan(deal.LseAHCd, plans.ah), deal.LseCalcCd, deal.LseGAPAmt, plan(deal.LseLFCd, plans.life),
         deal.LseSrvCo, deal.LseSrvTerms, checkBox(checks.chkLseTaxCrdt), insurer(deal.LseLAHCo),
         checkBox(checks.chkLseTax), checkBox(checks.chkLseLuxTax), checkBox(checks.chkSecDep),
         checkBox(checks.chkLseNoLvl)},
        each(deal.LseSpare),
        {deal.LseIFFinTxt}});
}

Items person(PartyBlock& party) {
    return {party.LName, party.FirstMI, party.Adr, party.City, party.State, party.Zip,
            party.DOB, party.Phone, party.WrkPhone, party.County, party.DrvLic, party.SSN};
}

Items carInsurance(StoredDeal& stored) {
    // Box 6, the agent's ZIP extension, comes last.
    Items items;
    for (const int box : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 6}) items.emplace_back(stored.txtCarIns.at(box));
    return items;
}

Items customerLine(StoredDeal& stored) {
    Deal& deal = stored.deal;
    return joined({
        person(deal.By), person(deal.CBy), {deal.By.ZipExt, bare(deal.By.Age), deal.CBy.ZipExt, bare(deal.CBy.Age)},
        person(deal.Oth), {deal.Oth.ZipExt, bare(deal.Oth.Age)},
        carInsurance(stored),
        {deal.By.Email, deal.CBy.Email, deal.Oth.Email}, each(deal.CustSpare)});
}

Items vehicle(VehicleSlot& slot, std::string VehicleSlot::*statusOrLienholder) {
    return {slot.StkNbr, slot.Year, slot.Make, slot.Model, slot.Body, slot.Color, slot.NoCyl, slot.SerialNo,
            slot.License, slot.LicST, slot.LicExp, slot.Odom, slot.Descr, slot.Comment, slot.*statusOrLienholder,
            slot.CoachNbr};
}

Items salesLine(Deal& deal) {
    return joined({vehicle(deal.Sale1, &VehicleSlot::Status), vehicle(deal.Sale2, &VehicleSlot::Status)});
}

Items tradesLine(Deal& deal) {
    return joined({vehicle(deal.Trd1, &VehicleSlot::LienHldr), vehicle(deal.Trd2, &VehicleSlot::LienHldr),
                   {deal.RVLengthTxt}, each(deal.VehSpare)});
}

Items recapLine(const Item& buyRate, RecapFigures& recap) {
    auto& added = recap.AddCosts;
    auto& lines = recap.CostLines;
    return joined({
        {buyRate, recap.Acv, recap.Invoice, recap.Pack,
         added[1].Desc, added[1].Amt, added[2].Desc, added[2].Amt, added[3].Desc, added[3].Amt,
         recap.Comm1Pct, recap.Comm1, recap.Comm2Pct, recap.Comm2, recap.FinResPct, recap.FinRes, recap.SrvCost,
         lines[1].Cost, lines[2].Cost, lines[3].Cost, lines[1].Title, lines[2].Title, lines[3].Title,
         recap.ASMPct, recap.ASMComm, recap.CalcFlags},
        each(recap.RcpSpare)});
}

Items addOnLine(ExtrasTable& rows) {
    Items items;
    for (ExtraItem& row : rows) items.insert(items.end(), {row.Desc, row.Amt, row.Tax});
    return items;
}

Items companyAndTitleHolder(FinCoRec& company) {
    return {company.Name, company.Adr, company.City, company.State, company.Zip, company.CustNbr,
            company.TtlName, company.TtlAdr, company.TtlCity, company.TtlState, company.TtlZip,
            company.ZipExt, company.TtlZipExt};
}

Items securityHolder(FinCoRec& company) {
    return {company.SecName, company.SecAdr, company.SecCity, company.SecState, company.SecZip};
}

Items companiesLine(Deal& deal) {
    auto& spare = deal.LseCoSpare;
    return joined({
        companyAndTitleHolder(deal.FinCo),
        companyAndTitleHolder(deal.LseCo), securityHolder(deal.LseCo), {deal.LseCo.SecZipExt},
        {deal.FinCo.DlrNbr, deal.LseCo.DlrNbr},
        securityHolder(deal.FinCo),
        {spare[2], spare[3], spare[4], spare[5], spare[6]}});
}

Items balloonAndFormsLine(Deal& deal) {
    return joined({
        {deal.BlnCustMiles, deal.BlnPct, deal.Msrp, deal.BlnCalc, deal.BlnMaxMiles, deal.BlnMileChg,
         deal.FinOrvCd, deal.LseOrvCd, deal.LseCoSpare[1], deal.DealFlag,
         deal.FinContract, deal.FinProvide, deal.LseWrksht, deal.LseContract, deal.LseProvide,
         deal.FormArg, deal.FormsNote},
        each(deal.FormSpare)});
}

// clang-format on

}  // namespace

DealLayout::DealLayout(StoredDeal& stored) {
    Deal& deal = stored.deal;
    lines = {
        retailLine(deal, stored.checks, stored.retailPlans),
        customerLine(stored),
        salesLine(deal),
        tradesLine(deal),
        recapLine(deal.BuyRate, deal.Recap),
        leaseLine(deal, stored.checks, stored.leasePlans),
        addOnLine(deal.Extras),
        companiesLine(deal),
        addOnLine(deal.LseExtras),
        recapLine(deal.LseBuyRate, deal.LseRecap),
        balloonAndFormsLine(deal),
    };
    additions = {
        joined({each(deal.POWarr), each(deal.PODlrAdd)}),
        Items{deal.LseMode},
        Items{deal.DlrIndex},
        Items{onUnlessStated(deal.LseIFFin)},
    };
    typedPremiums = {stored.checks.chkInputPrem, deal.LifePrem, deal.AHPrem};
}

}  // namespace office::kesta
