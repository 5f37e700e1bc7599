#pragma once

// Where the record window's boxes and captions stand, at its design size.

#include <cstddef>
#include <optional>

#include "orvlog/records/log_fields.h"
#include "platform/forms/design.h"

namespace office::orvlog::layout {

using enum LogField;

struct Box {
    LogField field;
    Rect at;
    std::size_t maxLength;
    const char* tip;
};

/// A box's place in this table is its index in txtOrv.
inline constexpr Box boxes[] = {
    {DateSold, {1880, 600, 960, 240}, 10, "Enter Date Sold (##/##/####)"},
    {ByLName, {1680, 1160, 1900, 270}, 15, "Enter Buyer's Last Name or Last Part of Company Name"},
    {ByFirstMI,
     {3700, 1160, 1900, 270},
     15,
     "Enter Buyer's First Name and Middle Initial or First Part of Company Name"},
    {CByLName, {1680, 1460, 1900, 270}, 15, "Enter Spouse or CoBuyer's Last Name"},
    {CByFirstMI, {3700, 1460, 1900, 270}, 15, "Enter Spouse or Co-Buyer's First Name and Middle  Initial"},
    {ByAdr, {1680, 1840, 3700, 270}, 30, "Enter Buyer's Street Address"},
    {ByCity, {1680, 2140, 1900, 270}, 15, "Enter Buyer's City"},
    {ByStateZip, {4560, 2140, 1100, 270}, 8, "Enter Buyer's State (Two Letter Code) and Zip Code"},
    {ByDOB, {1680, 2440, 960, 240}, 10, "Enter Buyer's Date of Birth (##/##/####)"},
    {CByDOB, {4560, 2440, 960, 240}, 10, "Enter Spouse Date of Birth (##/##/####)"},
    {ByPhone, {1680, 2740, 2400, 240}, 25, "Enter Buyer's Phone Number"},
    {Salesman, {1680, 3040, 3700, 270}, 30, "Enter Salesperson Name"},
    {KSMgr, {1680, 3340, 460, 270}, 3, "Enter Three Letter Code for KS Manager"},
    {Term, {1680, 4160, 400, 240}, 3, "Enter Number of Payments"},
    {APR, {3920, 4160, 780, 240}, 8, "Enter APR or Lease Rate"},
    {LAHElig, {1680, 4500, 240, 270}, 1, "Enter Y if Eligible for Credit Insurance"},
    {SrvElig, {3920, 4500, 240, 270}, 1, "Enter Y if Eligible for Service Contract"},
    {FinanceSrc, {1680, 4840, 460, 270}, 3, "Enter Finance Source Three Letter Code"},
    {AmountFin, {1680, 5180, 960, 240}, 12, "Enter Amount Finance or Net Cap Cost"},
    {MoPmt, {1680, 5520, 960, 240}, 12, "Enter Monthly Pmt or Lease Payment"},
    {StkNbr, {7140, 110, 1060, 270}, 8, "Enter Unit Stock Number"},
    {NewUsed, {7140, 400, 255, 270}, 1, "Enter Unit Status (New/Used/..ETC). One Letter Only"},
    {Year, {8780, 400, 600, 270}, 4, "Enter Year of Unit"},
    {Make, {7140, 700, 1300, 270}, 10, "Enter Make of Unit"},
    {Model, {7140, 1000, 1060, 270}, 8, "Enter Model of Unit"},
    {VinNbr, {7140, 1300, 2260, 270}, 18, "Enter Serial Number (VIN) of Unit"},
    {UnitPrft, {8400, 1790, 960, 240}, 10, "Enter Unit Profit"},
    {SmComm1, {8400, 2040, 960, 240}, 12, "Enter Salesman 1 Commission"},
    {SmComm2, {8400, 2290, 960, 240}, 12, "Enter Salesman 2 Commission"},
    {ASMComm, {8400, 2550, 960, 240}, 12, "Enter ASM Commission"},
    {KSComm, {8400, 2800, 960, 240}, 12, "Enter KS Commission"},
    {FinRes, {8400, 3060, 960, 240}, 12, "Enter Finance Reserve"},
    {SrvRes, {8400, 3310, 960, 240}, 12, "Enter Service Contract Reserve"},
    {LifeRes, {8400, 3570, 960, 240}, 12, "Enter Credit Life Reserve"},
    {AHRes, {8400, 3820, 960, 240}, 12, "Enter Credit Disability Reserve"},
    {Prft1, {6100, 4080, 2220, 240}, 0, "Enter Description of First Other Profit"},
    {PrftAmt1, {8400, 4080, 960, 240}, 12, "Enter First Other Profit Amount"},
    {Prft2, {6100, 4330, 2220, 240}, 0, "Enter Description of Second Other Profit"},
    {PrftAmt2, {8400, 4330, 960, 240}, 12, "Enter Second Other Profit Amount"},
    {Prft3, {6100, 4590, 2220, 240}, 0, "Enter Description of Third Other Profit"},
    {PrftAmt3, {8400, 4590, 960, 240}, 12, "Enter Third Other Profit Amount"},
    {Pack, {8400, 5100, 960, 240}, 12, "Enter Dealer Pack"},
    {DelDT, {1680, 3640, 960, 240}, 10, "Enter Delivery Date (##/##/####)"},
    {AdminFee, {8400, 5350, 960, 240}, 12, ""},
};

/// Tab goes round these. The other boxes are reached with the mouse, or backwards from the first.
inline constexpr LogField tabRound[] = {
    DateSold, ByLName,  ByFirstMI, CByLName, CByFirstMI, ByAdr,    ByCity,   ByStateZip, ByDOB,     CByDOB,
    ByPhone,  Salesman, KSMgr,     Term,     LAHElig,    APR,      SrvElig,  FinanceSrc, AmountFin, MoPmt,
    StkNbr,   NewUsed,  Year,      Make,     Model,      VinNbr,   UnitPrft, SmComm1,    SmComm2,   ASMComm,
    KSComm,   FinRes,   SrvRes,    LifeRes,  AHRes,      PrftAmt1, PrftAmt2, PrftAmt3,   Pack,      AdminFee};

/// How messages name the fields of the boxes that no caption of their own labels.
struct FieldName {
    LogField field;
    const char* text;
};

inline constexpr FieldName unlabelledFields[] = {
    {CByLName, "Spouse Last Name"}, {CByFirstMI, "Spouse First MI"},
    {Prft1, "First Other Profit"},  {PrftAmt1, "First Other Profit Amount"},
    {Prft2, "Second Other Profit"}, {PrftAmt2, "Second Other Profit Amount"},
    {Prft3, "Third Other Profit"},  {PrftAmt3, "Third Other Profit Amount"},
    {Delivered, "Delivered"},
};

struct Caption {
    const char* text;
    int index;  ///< In lblOrv.
    Twips left, top, width;
    /// The box that it labels, by which messages name that box's field.
    std::optional<LogField> field = std::nullopt;
};

inline constexpr Caption captions[] = {
    {"Date Sold", 0, 940, 640, 855, DateSold},
    {"Last Name", 1, 1680, 940, 915, ByLName},
    {"First MI", 2, 3700, 940, 645, ByFirstMI},
    {"Admin Fee", 3, 7410, 5370, 900, AdminFee},
    {"Address", 5, 920, 1880, 690, ByAdr},
    {"City", 6, 1280, 2180, 330, ByCity},
    {"State/Zip", 7, 3670, 2180, 825, ByStateZip},
    {"Buyer DOB", 8, 680, 2480, 945, ByDOB},
    {"Spouse DOB", 9, 3400, 2480, 1095, CByDOB},
    {"Phone #", 10, 870, 2780, 735, ByPhone},
    {"Salesperson", 11, 560, 3080, 1050, Salesman},
    {"KS MGR", 12, 940, 3380, 660, KSMgr},
    {"Term", 13, 1140, 4200, 435, Term},
    {"APR/Lease Rate", 14, 2400, 4200, 1455, APR},
    {"LAH Eligible", 15, 525, 4545, 1050, LAHElig},
    {"Service Cnt Eligible", 16, 2180, 4545, 1680, SrvElig},
    {"Finance Source", 17, 240, 4860, 1350, FinanceSrc},
    {"Amount Financed", 18, 90, 5205, 1485, AmountFin},
    {"Monthly Pmt", 19, 525, 5535, 1050, MoPmt},
    {"Stock #", 20, 6380, 135, 690, StkNbr},
    {"New/Used", 21, 6150, 420, 915, NewUsed},
    {"Year", 22, 8300, 420, 405, Year},
    {"Make", 23, 6590, 720, 480, Make},
    {"Model", 24, 6540, 1020, 525, Model},
    {"Vin #", 25, 6620, 1320, 465, VinNbr},
    {"Unit Profit", 26, 7425, 1810, 870, UnitPrft},
    {"Salesman Commission", 27, 6420, 2060, 1860, SmComm1},
    {"Salesman 2 Commission", 28, 6270, 2310, 2025, SmComm2},
    {"ASM Commission", 29, 6855, 2570, 1440, ASMComm},
    {"KS Commission", 30, 7065, 2820, 1215, KSComm},
    {"Finance Reserve", 31, 6840, 3080, 1455, FinRes},
    {"Service Contract Reserve", 32, 6090, 3330, 2205, SrvRes},
    {"Life Reserve", 33, 7200, 3590, 1095, LifeRes},
    {"AH Reserve", 34, 7260, 3840, 1035, AHRes},
    {"Delivery Date", 35, 440, 3680, 1170, DelDT},
    {"Total KS Reserve", 38, 6870, 4870, 1440},
    {"Pack", 39, 7860, 5120, 450, Pack},
    {"Total Profit", 40, 7350, 5625, 960},
};

}  // namespace office::orvlog::layout
