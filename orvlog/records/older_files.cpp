#include "orvlog/records/older_files.h"

#include "common/dates.h"
#include "platform/runtime/date.h"
#include "platform/runtime/picture.h"

namespace office::orvlog {
namespace {

using enum LogField;

std::string asStored(std::string_view text) {
    return std::string(text);
}

/// Stored as yyyymmdd.
std::string saleDate(std::string_view digits) {
    const auto date = Date::parse(mid(digits, 5, 2) + "/" + mid(digits, 7, 2) + "/" + left(digits, 4));
    return date ? date->text() : "";
}

std::string birthDate(std::string_view text) {
    return trimRight(text) == "  /  /" ? "" : std::string(text);
}

template <const char* Picture>
std::string figure(std::string_view text) {
    return Format(Val(text), Picture);
}

std::string money(std::string_view text) {
    return Format(Val(text), moneyPicture);
}

struct RecordField {
    LogField field;
    std::size_t width;
    std::string (*convert)(std::string_view) = asStored;
};

// Both last names come before the first names, unlike in the table. The record's last two bytes are not used.
constexpr RecordField legacyLogRec[] = {
    {DateSold, 8, saleDate},
    {ByLName, 15},
    {CByLName, 15},
    {ByFirstMI, 15},
    {CByFirstMI, 15},
    {ByAdr, 30},
    {ByCity, 15},
    {ByStateZip, 8},
    {ByDOB, 10, birthDate},
    {CByDOB, 10, birthDate},
    {ByPhone, 25},
    {Salesman, 30},
    {KSMgr, 3},
    {Term, 3, figure<termPicture>},
    {APR, 8, figure<ratePicture>},
    {LAHElig, 1},
    {SrvElig, 1},
    {FinanceSrc, 3},
    {AmountFin, 10, money},
    {MoPmt, 10, money},
    {StkNbr, 8},
    {NewUsed, 1},
    {Year, 2, fixYear},
    {Make, 10},
    {Model, 8},
    {VinNbr, 18},
    {UnitPrft, 10, money},
    {SmComm1, 10, money},
    {SmComm2, 10, money},
    {ASMComm, 10, money},
    {KSComm, 10, money},
    {FinRes, 10, money},
    {SrvRes, 10, money},
    {LifeRes, 10, money},
    {AHRes, 10, money},
    {PrftAmt1, 10, money},
    {Pack, 10, money},
};

}  // namespace

LogDeal readLegacyLogRec(std::string_view record) {
    LogDeal deal;
    for (const auto& [field, width, convert] : legacyLogRec) {
        deal[field] = convert(record.substr(0, width));
        record.remove_prefix(width);
    }
    deal[Prft1] = "Other Proft 1";
    deal[Prft2] = "Other Proft 2";
    deal[Prft3] = "Other Proft 3";
    deal[PrftAmt2] = deal[PrftAmt3] = "0.00";
    deal[LNKey] = deal.key();
    return deal;
}

bool isMarkedDeleted(const LogDeal& deal) {
    return trimRight(deal[StkNbr]) == "*";
}

LogDeal readPostedDeal(ItemReader& file) {
    LogDeal deal;
    // The items stand in the table's own order.
    for (int field = static_cast<int>(ByLName); field <= static_cast<int>(Pack); ++field) {
        file.read(deal[static_cast<LogField>(field)]);
    }
    for (const LogField description : {Prft1, Prft2, Prft3}) {
        if (deal[description].empty()) deal[description] = "Other Profit";
    }
    deal[LNKey] = deal.key();
    return deal;
}

}  // namespace office::orvlog
