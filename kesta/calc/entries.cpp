#include "kesta/calc/entries.h"

#include <type_traits>

#include "kesta/calc/get_calc.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr std::string_view money = moneyPicture;
constexpr std::string_view rate = ratePicture;
constexpr std::string_view months = "##0";
constexpr std::string_view miles = "#####0";
constexpr std::string_view perMile = "0.00";

constexpr Entry retailTable[retail_box::count] = {
    {&Deal::CashPrice, money, "Enter Cash Price of Vehicle", 10},
    {&Deal::TradeAllow, money, "Enter Trade Allowance of Vehicle", 10},
    {&Deal::Payoff, money, "Enter Payoff of Trade", 10},
    {&Deal::CashDown, money, "Enter Cash Down from Customer", 10},
    {&Deal::SrvCnt, money, "Enter Service Cnt Amount", 10},
    {&Deal::AdminFee, money, "Enter Administration Fee (Doc Fee)", 10, &Settings::OptAdmin, "ADMIN FEE"},
    {&Deal::LicFees, money, "Enter License/Reg/Title Fees", 10},
    {&Deal::TaxRate, rate, "Enter Tax Rate if Charge Taxes", 5},
    {&Deal::SalesTax, money, "Tax Amount", 10},
    {&Deal::LuxTax, money, "Luxury Tax Amount", 10, &Settings::OptLuxTax, "LUXURY TAX"},
    {&Deal::Apr, rate, "Enter APR", 5},
    {&Deal::AddOnRate, rate, "", 5, &Settings::OptAddOn, "ADD-ON RATE"},
    {&Deal::Balloon, money, "", 10, &Settings::OptBalloon, "BALLOON"},
    {&Deal::BlnDueDt, "", "Enter Due Date of Balloon Amount (##/##/####)"},
    {&Deal::DealDate, "", "Enter Deal Date (Defaults System Date)"},
    {&Deal::Term, months, "Enter Number Of Payments", 3},
    {&Deal::PmtDays, months, "Enter Number Days To first Payment", 3},
    {&Deal::LifeTerm, months, "Insurance Term"},
    {&Deal::AHTerm, months, "Insurance Term"},
    {&Deal::OthInsTerm, months, "Enter Term of Insurance Described to the right", 0, &Settings::OptPropIns,
     "PROPERTY INS. TERM"},
    {&Deal::OthInsPrem, money, "Enter Other Insurance Premium", 10, &Settings::OptPropIns, "PROPERTY INS."},
    {&Deal::Rebate, money, "Enter Vehicle Rebate", 10, &Settings::OptRebate, "REBATE"},
    {&Deal::Pickup1Dt, "", "Enter Due Date of First Pickup Pmt (##/##/####)", 10},
    {&Deal::Pickup1, money, "Enter Pickup Pmt Amount", 10},
    {&Deal::Pickup2Dt, "", "Enter Due Date of Second Pickup Pmt (##/##/####)", 10},
    {&Deal::Pickup2, money, "Enter Pickup Pmt Amount", 10},
};

constexpr Entry leaseTable[lease_box::count] = {
    {&Deal::CapCost, money, "Enter Cap Cost"},
    {&Deal::LseTradeAllow, money, "Enter Trade-in Allowance"},
    {&Deal::LsePayoff, money, "Enter Trade Payoff Amount"},
    {&Deal::LseCashDown, money, "Enter Cash Down"},
    {&Deal::LseSrvCnt, money, "Enter Service Contract Amount"},
    {&Deal::LseInitFee, money, "Enter Lease Acquisition Fee"},
    {&Deal::LseLicFees, money, "Enter License/Reg/Title Fees"},
    {&Deal::LseAdminFee, money, "Enter Lease Admin Fee (Doc Fee)", 0, &Settings::OptAdmin, "LEASE ADMIN FEE"},
    {&Deal::LseLuxTax, money, "Luxury Tax Amount", 0, &Settings::OptLuxTax, "LEASE LUXURY TAX"},
    {&Deal::LseTaxRate, rate, "Enter Tax Rate"},
    {&Deal::LseSalesTax, money, "Sales Tax Amount"},
    {&Deal::LseRate, "", "Enter Lease Rate"},
    {&Deal::LseDealDate, "", "Enter Lease Deal Date (##/##/####)"},
    {&Deal::LseMsrp, money, "Enter Lease MSRP"},
    {&Deal::LseResPct, "##0.00", "Enter Lease LEV Factor"},
    {&Deal::LseCustMiles, miles, "Enter Customer Miles"},
    {&Deal::LseMaxMiles, miles, "Enter Maximum Monthly Miles"},
    {&Deal::LseMileChg, perMile, "Enter Charge per Mile for Excess Miles"},
    {&Deal::LseDemoMiles, miles, "Enter Demo Miles"},
    {&Deal::LseDemoChg, perMile, "Enter Charge Per Mile for Demo Miles"},
    {&Deal::LseTerm, months, "Enter Lease Term"},
    {&Deal::SecDep, money, "Security Deposit Amount"},
    {&Deal::LseRebate, money, "Enter Vehicle Rebates"},
};

std::string_view pictureOf(const Entry& entry, const Deal& deal) {
    return entry.variable == Entry::Variable(&Deal::LseRate) ? leaseRatePicture(deal) : entry.picture;
}

/// A date as it stands, any other variable as `write` gives it.
std::string textOf(const Entry& entry, const Deal& deal, const auto& write) {
    const auto text = [&]<typename Value>(Value Deal::*variable) -> std::string {
        if constexpr (std::is_same_v<Value, std::string>) {
            return deal.*variable;
        } else {
            return write(deal.*variable);
        }
    };
    return std::visit(text, entry.variable);
}

}  // namespace

constinit const std::span<const Entry> retailEntries = retailTable;
constinit const std::span<const Entry> leaseEntries = leaseTable;

std::string_view leaseRatePicture(const Deal& deal) {
    return lessorQuotesPercent(deal) ? ratePicture : moneyFactorPicture;
}

std::vector<TakenOutFigure> takeOutWhatIsNotOffered(Deal& deal, const Settings& settings) {
    std::vector<TakenOutFigure> takenOut;
    for (const auto entries : {retailEntries, leaseEntries}) {
        for (const Entry& entry : entries) {
            if (entry.isOffered(settings)) continue;
            std::string shown = entry.shownText(deal);
            entry.store("", deal);
            if (entry.shownText(deal) != shown) takenOut.push_back({entry.name, std::move(shown)});
        }
    }
    return takenOut;
}

void storeTyped(Currency& amount, std::string_view typed) {
    amount = Currency::fromText(typed);
}

void storeTyped(Single& rate, std::string_view typed) {
    rate = toSingle(Val(typed));
}

void storeTyped(double& rate, std::string_view typed) {
    rate = Val(typed);
}

void storeTyped(Integer& count, std::string_view typed) {
    count = toInteger(Val(typed));
}

void storeTyped(Long& count, std::string_view typed) {
    count = toLong(Val(typed));
}

void storeTyped(std::string& text, std::string_view typed) {
    text = typed;
}

FieldCode Entry::fieldCode() const {
    if (isDate()) return FieldCode::Date;
    const bool whole =
        std::holds_alternative<Integer Deal::*>(variable) || std::holds_alternative<Long Deal::*>(variable);
    return whole ? FieldCode::WholeNumber : FieldCode::Amount;
}

std::string Entry::shownText(const Deal& deal) const {
    return textOf(*this, deal, [&](const Decimal& value) { return Format(value, pictureOf(*this, deal)); });
}

std::string Entry::editedText(const Deal& deal) const {
    return textOf(*this, deal, plainText);
}

std::string Entry::tidied(std::string_view typed, const Deal& deal) const {
    return isDate() ? std::string(typed) : Format(Val(typed), pictureOf(*this, deal));
}

void Entry::store(std::string_view typed, Deal& deal) const {
    std::visit([&](auto member) { storeTyped(deal.*member, typed); }, variable);
}

}  // namespace office::kesta
