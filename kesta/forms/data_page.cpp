#include "kesta/forms/data_page.h"

#include <span>

#include "kesta/foundation/deal_side.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr std::string_view fieldEnd = "|";
constexpr std::string_view sectionEnd = "<END>";

/// A company's list entry has its own address and numbers and the title holder first, then the third holder.
constexpr std::size_t valuesBeforeThirdHolder = 14;

std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

class Section {
public:
    explicit Section(std::string_view tag) : text_(tag) {}

    template <typename... Values>
    void add(const Values&... values) {
        (addField(values), ...);
    }

    void addEach(const auto& values) {
        for (const auto& value : values) addField(value);
    }

    std::string closed() const { return text_ + std::string(sectionEnd); }

private:
    /// A mark inside a value would shift every later field of the contract.
    void addField(std::string_view value) {
        std::string field(value);
        for (const std::string_view mark : {fieldEnd, sectionEnd}) field = replaceAll(field, mark, blanks(mark.size()));
        text_.append(field).append(fieldEnd);
    }
    void addField(const Decimal& number) { addField(plainText(number)); }
    void addField(std::same_as<bool> auto flag) { addField(flagText(flag)); }

    std::string text_;
};

std::string officeSection(const Deal& deal, const Settings& settings, const Dealer& dealer,
                          const WorksheetValues& worksheet) {
    Section section("M:");
    section.add(dealer.DlrName, dealer.DlrAddr, dealer.DlrCity, dealer.DlrStZip, dealer.DlrLine5, dealer.DlrPhone);
    section.addEach(worksheet.txtCarIns);
    section.add(deal.LseMode, deal.RunDate, settings.LuxTaxAmt, settings.LuxTaxRate, deal.SrvMonths, deal.SrvMiles);
    section.add(deal.FormArg, deal.FormsNote);
    section.addEach(deal.FormSpare);
    section.add(worksheet.lblStock, settings.PrtType, settings.PrtType2);
    section.addEach(deal.POWarr);
    section.addEach(deal.PODlrAdd);
    return section.closed();
}

std::string retailSection(const Deal& deal, bool pickupInterest) {
    constexpr int unusedNumber = 0;
    constexpr std::string_view unusedText;
    Section section("D:");
    section.add(deal.SalesP, deal.CashPrice, deal.ExtrasAmt, deal.TradeAllow, deal.Payoff, deal.CashDown, deal.Rebate);
    section.add(deal.Pickup1, deal.Pickup1Dt, deal.Pickup2, deal.Pickup2Dt, pickupInterest ? 1 : 0, deal.NetSale);
    section.add(deal.SrvCo, deal.SrvTerms, deal.SrvCnt, deal.AdminFee, deal.LicFees);
    section.add(deal.TaxRate, deal.SalesTax, deal.LuxTax, deal.Apr, deal.BaseAmtFin, deal.AddOnRate);
    section.add(deal.VehUse, deal.DealDate, deal.MoPmt, deal.Term, deal.PmtDays, deal.FirstPmtDt, deal.LastPmtDt);
    section.add(deal.AmtFin, deal.FinChg, deal.TotPmts, deal.DeferredPr);
    section.add(deal.LAHCo.Name, deal.LAHCo.Adr1, deal.LAHCo.Adr2);
    section.add(deal.LifePrem, deal.AHPrem, deal.LifeTerm, deal.AHTerm, deal.LFCd, deal.AHCd);
    section.add(deal.OthChg, deal.TaxExtras, deal.OthInsPrem, deal.OthInsTerm, deal.GAPAmt);
    section.add(unusedNumber, unusedText, deal.FinCalcCd);
    section.add(deal.Balloon, deal.BlnDueDt, deal.BlnCustMiles, deal.BlnCalc, deal.BlnMaxMiles, deal.BlnMileChg);
    section.add(deal.BlnCalcA, deal.BlnCalcB, deal.BlnExcessChg, deal.Msrp, deal.BlnPct, deal.MaxBln);
    section.add(deal.PmtSched, deal.CalcStat, unusedNumber, deal.DealFlag, deal.LevelLife, deal.PrtSet);
    section.addEach(deal.DealSpare);
    return section.closed();
}

std::string leaseSection(const Deal& deal) {
    Section section("L:");
    section.add(deal.LseSalesP, deal.CapCost, deal.LseTaxExtras, deal.LseExtrasAmt);
    section.add(deal.LseTradeAllow, deal.LsePayoff, deal.LseCashDown, deal.LseRebate);
    section.add(deal.LseSrvCo, deal.LseSrvTerms, deal.LseSrvCnt, deal.LseInitFee, deal.LseLicFees, deal.LseAdminFee);
    section.add(deal.LseLuxTax, deal.LseTaxRate, deal.LseSalesTax, deal.LseRate, deal.LseVehUse, deal.LseDealDate);
    section.add(deal.LseMsrp, deal.LseResPct, deal.LseCustMiles, deal.LseMaxMiles, deal.LseMileChg, deal.LseExcessChg);
    section.add(deal.LseDemoMiles, deal.LseDemoChg, deal.LseDemoMlChg, deal.LseResidual, deal.LseTerm);
    section.add(deal.LsePmt, deal.SecDep, deal.LseCalcN, deal.LseCalcJ, deal.LseCalcG);
    section.add(deal.LseCalcD, deal.LseCalcF, deal.LseCalcC, deal.LseLFCd, deal.LseAHCd);
    section.add(deal.LseLAHCo.Name, deal.LseLAHCo.Adr1, deal.LseLAHCo.Adr2);
    section.add(deal.LseCalcB, deal.LseGAPAmt, deal.LseDownTax, deal.LseCalcCd, deal.LseFirstPmtDt, deal.LseLastPmtDt);
    section.add(deal.LseLuxFin, deal.LseRegFin, deal.LseDocFin, deal.LseCalcL, deal.LseCalcRate1, deal.LseCalcRate2);
    section.addEach(deal.LseSpare);
    section.add(deal.LseIFFinTxt);
    return section.closed();
}

std::string customerSection(const Deal& deal) {
    Section section("C:");
    for (const PartyBlock* party : {&deal.By, &deal.CBy, &deal.Oth}) {
        section.add(party->LName, party->FirstMI, party->Adr, party->City, party->State, party->Zip, party->ZipExt);
        section.add(party->County, party->DrvLic, party->SSN, party->DOB, party->Phone, party->WrkPhone, party->Age);
    }
    section.add(deal.By.Email, deal.CBy.Email, deal.Oth.Email);
    section.addEach(deal.CustSpare);
    return section.closed();
}

void addVehicle(Section& section, const VehicleSlot& vehicle) {
    section.add(vehicle.StkNbr, vehicle.Year, vehicle.Make, vehicle.Model, vehicle.Body, vehicle.Color, vehicle.NoCyl);
    section.add(vehicle.Odom, vehicle.SerialNo, vehicle.License, vehicle.LicST, vehicle.LicExp);
    section.add(vehicle.Descr, vehicle.Comment, vehicle.CoachNbr);
}

std::string vehicleSection(const Deal& deal) {
    Section section("V:");
    for (const VehicleSlot* sale : {&deal.Sale1, &deal.Sale2}) {
        section.add(sale->Status);
        addVehicle(section, *sale);
    }
    for (const VehicleSlot* trade : {&deal.Trd1, &deal.Trd2}) {
        addVehicle(section, *trade);
        section.add(trade->LienHldr);
    }
    section.add(deal.RVLengthTxt);
    section.addEach(deal.VehSpare);
    return section.closed();
}

std::string financeCompanySection(const Deal& deal) {
    const FinCoRec& company = deal.FinCo;
    Section section("F:");
    for (const auto value : std::span(finCoValues).first(valuesBeforeThirdHolder)) section.add(company.*value);
    section.add(deal.FinContract, deal.FinProvide);
    section.add(company.SecName, company.SecAdr, company.SecCity, company.SecState, company.SecZip);
    return section.closed();
}

std::string lessorSection(const Deal& deal) {
    Section section("F:");
    for (const auto value : finCoValues) section.add(deal.LseCo.*value);
    section.add(deal.LseContract, deal.LseProvide, deal.LseWrksht);
    section.addEach(deal.LseCoSpare);
    return section.closed();
}

std::string recapSection(const Deal& deal, const Settings& settings) {
    const RecapFigures& recap = deal.*activeSide(deal).Recap;
    Section section("R:");
    section.add(deal.LseMode ? Decimal(deal.LseBuyRate) : Decimal(deal.BuyRate), recap.Acv, recap.Invoice, recap.Pack);
    for (const AddCostLine& line : recap.AddCosts) section.add(line.Desc, line.Amt);
    section.add(recap.TotCost, recap.UnitPrft);
    section.add(recap.Comm1Pct, recap.Comm1, recap.Comm2Pct, recap.Comm2, recap.ASMPct, recap.ASMComm);
    section.add(recap.FinResPct, recap.FinRes, recap.LifeRes, recap.AHRes, recap.SrvCost, recap.SrvRes);
    for (const CostLine& line : recap.CostLines) section.add(line.Title, line.Cost, line.Res);
    section.add(recap.TotRes, recap.TotPrft, recap.KSComm, recap.RcpAmtX, recap.LifeResRate, recap.AHResRate);
    section.add(settings.OptASMComm, recap.CalcFlags);
    section.addEach(recap.RcpSpare);
    return section.closed();
}

std::string addOnSection(const Deal& deal, const Settings& settings) {
    const ExtrasTable& rows = deal.*activeSide(deal).Extras;
    const DefaultAddOns& defaults = settings.*activeSide(deal).DefAdd;
    Section section("A:");
    for (int row = 1; row <= addOnRowCount; ++row)
        section.add(rows[row].Desc, rows[row].Amt, rows[row].Tax, defaults[row].Lock, defaults[row].Desc);
    return section.closed();
}

}  // namespace

std::string BuildDataPage(Integer formArgument, Deal& deal, const Settings& settings, const Dealer& dealer,
                          const WorksheetValues& worksheet) {
    deal.FormArg = plainText(formArgument);
    deal.RVLengthTxt = flagText(settings.OptRVLength);
    deal.LseIFFinTxt = flagText(deal.LseIFFin);

    const std::string terms = deal.LseMode ? leaseSection(deal) : retailSection(deal, worksheet.chkPPInt);
    const std::string company = deal.LseMode ? lessorSection(deal) : financeCompanySection(deal);
    return officeSection(deal, settings, dealer, worksheet) + terms + customerSection(deal) + vehicleSection(deal) +
           company + recapSection(deal, settings) + addOnSection(deal, settings);
}

}  // namespace office::kesta
