#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace office::orvlog {

/// The fields of the log's table, in the table's order. Each has its column's name.
enum class LogField {
    DateSold,
    ByLName,
    ByFirstMI,
    CByLName,
    CByFirstMI,
    ByAdr,
    ByCity,
    ByStateZip,
    ByDOB,
    CByDOB,
    ByPhone,
    Salesman,
    KSMgr,
    Term,
    APR,
    LAHElig,
    SrvElig,
    FinanceSrc,
    AmountFin,
    MoPmt,
    StkNbr,
    NewUsed,
    Year,
    Make,
    Model,
    VinNbr,
    UnitPrft,
    SmComm1,
    SmComm2,
    ASMComm,
    KSComm,
    FinRes,
    SrvRes,
    LifeRes,
    AHRes,
    Prft1,
    PrftAmt1,
    Prft2,
    PrftAmt2,
    Prft3,
    PrftAmt3,
    Pack,
    LNKey,
    DelDT,
    Delivered,
    AdminFee,
};

inline constexpr std::size_t logFieldCount = static_cast<std::size_t>(LogField::AdminFee) + 1;

/// Figures are stored as text, money in the moneyPicture and these two in their own.
inline constexpr char termPicture[] = "##0";
inline constexpr char ratePicture[] = "#0.00000";

/// One deal of the log as the texts that a window shows: dates as "mm/dd/yyyy", and empty where there is no value.
class LogDeal {
public:
    std::string& operator[](LogField field) { return texts_[static_cast<std::size_t>(field)]; }
    const std::string& operator[](LogField field) const { return texts_[static_cast<std::size_t>(field)]; }

    /// What belongs in LNKey. Neither part is trimmed.
    std::string key() const { return (*this)[LogField::ByLName] + (*this)[LogField::StkNbr]; }

    bool operator==(const LogDeal&) const = default;

private:
    std::array<std::string, logFieldCount> texts_;
};

}  // namespace office::orvlog
