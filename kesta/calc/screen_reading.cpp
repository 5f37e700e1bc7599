#include "kesta/calc/screen_reading.h"

#include "common/dates.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr char countPicture[] = "##0";

void read(const std::string& box, Currency& amount) {
    amount = Currency::fromText(box);
}

void read(const std::string& box, Integer& count) {
    count = toInteger(Val(box));
}

void read(const std::string& box, Long& miles) {
    miles = toLong(Val(box));
}

void read(const std::string& box, Single& rate) {
    rate = toSingle(Val(box));
}

void read(const std::string& box, double& rate) {
    rate = Val(box);
}

/// A date that is refused empties its box.
void readDate(std::string& box, std::string& date, Messages& messages) {
    date = trimRight(box);
    if (!date.empty()) box = date = FixDate(date, Program::Kesta, messages);
}

/// A deal date becomes the run date; without one the deal takes the run date.
void readDealDate(std::string& box, std::string& date, std::string& runDate, Messages& messages) {
    readDate(box, date, messages);
    if (!date.empty()) runDate = date;
    box = date = runDate;
}

bool isFresh(const Deal& deal) {
    return deal.Apr == 0 && deal.PmtDays == 0 && deal.Term == 1;
}

void takeDefaults(Deal& deal, const Settings& settings, RetailTexts& txtDeal) {
    deal.Term = settings.DefTerm;
    deal.PmtDays = settings.DefPmtDays;
    deal.LFCd = settings.DefLFCd;
    deal.AHCd = settings.DefAHCd;
    txtDeal[retail_box::Term] = Format(deal.Term, countPicture);
    txtDeal[retail_box::PmtDays] = Format(deal.PmtDays, countPicture);
}

void readTerm(std::string& box, Integer& term) {
    read(box, term);
    if (term >= 1) return;
    term = 1;
    box = Format(term, countPicture);
}

}  // namespace

void GetFinScreen(Deal& deal, const Settings& settings, RetailTexts& txtDeal, bool& tookDefaults, Messages& messages) {
    using namespace retail_box;
    read(txtDeal[CashPrice], deal.CashPrice);
    read(txtDeal[TradeAllow], deal.TradeAllow);
    read(txtDeal[Payoff], deal.Payoff);
    read(txtDeal[CashDown], deal.CashDown);
    read(txtDeal[SrvCnt], deal.SrvCnt);
    read(txtDeal[AdminFee], deal.AdminFee);
    read(txtDeal[LicFees], deal.LicFees);
    read(txtDeal[TaxRate], deal.TaxRate);
    read(txtDeal[SalesTax], deal.SalesTax);
    read(txtDeal[LuxTax], deal.LuxTax);
    if (isFresh(deal) && Val(txtDeal[Apr]) > 0) {
        takeDefaults(deal, settings, txtDeal);
        tookDefaults = true;
    }
    read(txtDeal[Apr], deal.Apr);
    if (settings.OptAddOn) read(txtDeal[AddOnRate], deal.AddOnRate);
    read(txtDeal[Balloon], deal.Balloon);
    readDate(txtDeal[BlnDueDt], deal.BlnDueDt, messages);
    readDealDate(txtDeal[DealDate], deal.DealDate, deal.RunDate, messages);
    readTerm(txtDeal[Term], deal.Term);
    read(txtDeal[PmtDays], deal.PmtDays);
    read(txtDeal[LifeTerm], deal.LifeTerm);
    read(txtDeal[AHTerm], deal.AHTerm);
    read(txtDeal[OthInsTerm], deal.OthInsTerm);
    read(txtDeal[OthInsPrem], deal.OthInsPrem);
    read(txtDeal[Rebate], deal.Rebate);
    readDate(txtDeal[Pickup1Dt], deal.Pickup1Dt, messages);
    read(txtDeal[Pickup1], deal.Pickup1);
    readDate(txtDeal[Pickup2Dt], deal.Pickup2Dt, messages);
    read(txtDeal[Pickup2], deal.Pickup2);
}

void GetLseScreen(Deal& deal, LeaseTexts& txtLease, Messages& messages) {
    using namespace lease_box;
    read(txtLease[CapCost], deal.CapCost);
    read(txtLease[TradeAllow], deal.LseTradeAllow);
    read(txtLease[Payoff], deal.LsePayoff);
    read(txtLease[CashDown], deal.LseCashDown);
    read(txtLease[SrvCnt], deal.LseSrvCnt);
    read(txtLease[InitFee], deal.LseInitFee);
    read(txtLease[LicFees], deal.LseLicFees);
    read(txtLease[AdminFee], deal.LseAdminFee);
    read(txtLease[LuxTax], deal.LseLuxTax);
    read(txtLease[TaxRate], deal.LseTaxRate);
    read(txtLease[SalesTax], deal.LseSalesTax);
    read(txtLease[Rate], deal.LseRate);
    readDealDate(txtLease[DealDate], deal.LseDealDate, deal.RunDate, messages);
    read(txtLease[Msrp], deal.LseMsrp);
    read(txtLease[ResPct], deal.LseResPct);
    read(txtLease[CustMiles], deal.LseCustMiles);
    read(txtLease[MaxMiles], deal.LseMaxMiles);
    read(txtLease[MileChg], deal.LseMileChg);
    read(txtLease[DemoMiles], deal.LseDemoMiles);
    read(txtLease[DemoChg], deal.LseDemoChg);
    read(txtLease[Term], deal.LseTerm);
    read(txtLease[SecDep], deal.SecDep);
    read(txtLease[Rebate], deal.LseRebate);
}

}  // namespace office::kesta
