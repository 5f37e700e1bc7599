#include "kesta/posting/posting_file.h"

#include "common/using.h"
#include "kesta/foundation/deal_side.h"
#include "platform/files/record_file.h"

namespace office::kesta {
namespace {

constexpr std::size_t stockNumberWidth = 6;
constexpr std::string_view amountPicture = "####0.00";

/// A record, put together field by field.
class Fields {
public:
    void text(std::string_view value, std::size_t width) { record_ += alignLeft(value, width); }
    void gap(std::size_t width) { record_ += blanks(width); }

    /// The field is as wide as the picture.
    void figure(std::string_view name, const Decimal& value, std::string_view picture) {
        const std::string digits = Format(value, picture);
        if (before(digits, ".").size() > picture.size())
            throw RuntimeError(ErrorCode::Overflow, std::string(name) + " " + digits + " is too large to post");
        record_ += Using(picture, value);
    }
    void amount(std::string_view name, Currency value) { figure(name, value, amountPicture); }
    void unusedAmount() { record_ += Using(amountPicture, Currency()); }

    void monthAndDay(std::string_view date) {
        text(left(date, 2), 2);
        text(mid(date, 4, 2), 2);
    }
    /// Exchange and line of "###-###-####"; the area code is not carried.
    void phone(std::string_view number) {
        text(right(trimRight(number), 8), 3);
        text(right(trimRight(number), 4), 4);
    }

    const std::string& record() const { return record_; }

private:
    std::string record_;
};

/// What a lease and a retail deal work out differently.
struct SideAmounts {
    Currency financed, rebate, salesTax, lifePremium, ahPremium, sellingPrice;
};

SideAmounts retailAmounts(const Deal& deal) {
    return {.financed = deal.AmtFin,
            .rebate = deal.Rebate,
            .salesTax = deal.SalesTax,
            .lifePremium = deal.LifePrem,
            .ahPremium = deal.AHPrem,
            .sellingPrice = deal.CashPrice + deal.ExtrasAmt};
}

SideAmounts leaseAmounts(const Deal& deal) {
    return {.financed = deal.LseCalcJ - deal.SecDep - (deal.LsePmt + deal.LseSalesTax),
            .rebate = Currency(),
            .salesTax = deal.LseSalesTax,
            .lifePremium = deal.LseCalcD + deal.LseCalcF,
            .ahPremium = deal.LseCalcC,
            .sellingPrice = deal.CapCost + deal.LseTaxExtras + deal.LseExtrasAmt};
}

void addHeading(Fields& fields, const Deal& deal) {
    fields.text(deal.Sale1.StkNbr, stockNumberWidth);
    fields.monthAndDay(deal.RunDate);
    fields.text(right(deal.RunDate, 2), 2);
    fields.figure("Odometer", Val(deal.Sale1.Odom), "#####0");
    fields.text("00", 2);
    fields.text(deal.*activeSide(deal).SalesP, 25);
}

void addTerms(Fields& fields, const Deal& deal, const SideAmounts& amounts) {
    const DealSide& side = activeSide(deal);
    fields.amount("Amount financed", amounts.financed);
    fields.figure("Term", deal.*side.Term, "##0");
    fields.unusedAmount();
    fields.amount("Cash down", deal.*side.CashDown);
    fields.unusedAmount();
    fields.amount("Rebate", amounts.rebate);
}

void addTradeValues(Fields& fields, const Deal& deal, Currency secondTradeAcv) {
    const DealSide& side = activeSide(deal);
    fields.text(deal.Trd1.StkNbr, stockNumberWidth);
    fields.amount("ACV of trade 1", (deal.*side.Recap).Acv - secondTradeAcv);
    fields.text(deal.Trd2.StkNbr, stockNumberWidth);
    fields.amount("ACV of trade 2", secondTradeAcv);
    fields.amount("Trade allowance", deal.*side.TradeAllow);
    fields.amount("Payoff", deal.*side.Payoff);
}

void addCharges(Fields& fields, const Deal& deal, const SideAmounts& amounts) {
    const DealSide& side = activeSide(deal);
    fields.amount("Service contract", deal.*side.SrvCnt);
    fields.amount("Service contract cost", (deal.*side.Recap).SrvCost);
    fields.text(deal.*side.SrvCo + " " + deal.SrvMiles, 35);
    fields.figure("Service contract months", Val(deal.SrvMonths), "#0");
    fields.amount("Sales tax", amounts.salesTax);
    fields.amount("License fees", deal.*side.LicFees);
    fields.amount("Admin fee", deal.*side.AdminFee);
}

/// Each premium is parted into what the insurer gets and what the dealership keeps.
void addReserves(Fields& fields, const RecapFigures& recap, const SideAmounts& amounts) {
    fields.amount("Life premium", amounts.lifePremium - recap.LifeRes);
    fields.amount("Life reserve", recap.LifeRes);
    fields.amount("A&H premium", amounts.ahPremium - recap.AHRes);
    fields.amount("A&H reserve", recap.AHRes);
    fields.amount("Finance reserve", recap.FinRes);
    fields.unusedAmount();
}

void addVehicleSold(Fields& fields, const VehicleSlot& vehicle, Currency sellingPrice) {
    fields.amount("Selling price", sellingPrice);
    fields.gap(35);
    fields.text(vehicle.License, 8);
    fields.gap(2);
}

void addBuyer(Fields& fields, const PartyBlock& buyer) {
    fields.text(buyer.LName, 15);
    fields.text(buyer.FirstMI, 10);
    fields.gap(1);
    fields.text(buyer.Adr, 30);
    fields.text(buyer.City, 15);
    fields.text(buyer.State, 2);
    fields.text(buyer.Zip, 10);
    fields.phone(buyer.Phone);
    fields.phone(buyer.WrkPhone);
    fields.monthAndDay(buyer.DOB);
}

void addVehicleTraded(Fields& fields, const VehicleSlot& vehicle) {
    fields.text(vehicle.SerialNo, 17);
    fields.text(vehicle.Year, 4);
    fields.text(vehicle.Make, 10);
    fields.text(vehicle.Model, 10);
    fields.text(vehicle.Body, 5);
    fields.gap(43);
}

}  // namespace

bool canBePosted(const Deal& deal) {
    return !isBlank(deal.Sale1.StkNbr) && deal.Sale1.StkNbr.find('\0') == std::string::npos;
}

bool hasSecondTrade(const Deal& deal) {
    return !isBlank(deal.Trd2.Year);
}

std::string secondTradeQuestion(const Deal& deal) {
    return "WHAT PORTION OF " + Using(amountPicture, (deal.*activeSide(deal).Recap).Acv) + " ACV IS FOR 2nd TRADE";
}

std::string PostRec(const Deal& deal, Currency secondTradeAcv) {
    const SideAmounts amounts = deal.LseMode ? leaseAmounts(deal) : retailAmounts(deal);
    Fields fields;
    addHeading(fields, deal);
    addTerms(fields, deal, amounts);
    addTradeValues(fields, deal, secondTradeAcv);
    addCharges(fields, deal, amounts);
    addReserves(fields, deal.*activeSide(deal).Recap, amounts);
    addVehicleSold(fields, deal.Sale1, amounts.sellingPrice);
    addBuyer(fields, deal.By);
    addVehicleTraded(fields, deal.Trd1);
    return fields.record() + lineEnd;
}

bool appendPosting(const Deal& deal, Currency secondTradeAcv) {
    RecordFile file(postingFile, postingRecordLength, RecordFile::Access::Update);
    const std::string key = alignLeft(deal.Sale1.StkNbr, stockNumberWidth);
    for (std::size_t number = 1, count = file.count(); number <= count; ++number) {
        if (file.read(number).starts_with(key)) return false;
    }
    file.append(PostRec(deal, secondTradeAcv));
    return true;
}

}  // namespace office::kesta
