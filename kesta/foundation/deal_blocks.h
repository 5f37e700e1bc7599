#pragma once

// The groups of fields that a deal holds more than once.

#include <array>
#include <string>

#include "kesta/foundation/numbered.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::kesta {

/// One person of the deal.
struct PartyBlock {
    std::string LName, FirstMI, Adr, City, State, Zip, DOB, Phone, WrkPhone, County, DrvLic;
    std::string SSN;  ///< Of a consigner: the consignment date.
    std::string ZipExt, Email;
    Integer Age = 0;

    bool operator==(const PartyBlock&) const = default;
};

/// One vehicle, sold or traded in.
struct VehicleSlot {
    std::string StkNbr, Year, Make, Model, Body, Color, NoCyl, SerialNo, License, LicST, LicExp, Odom, Descr, Comment;
    std::string Status;    ///< Of a vehicle sold: "N" new or "U" used.
    std::string LienHldr;  ///< Of a trade, which has it in place of a status.
    std::string CoachNbr;

    bool operator==(const VehicleSlot&) const = default;
};

/// The deal's finance company or lessor, as the contract names it.
struct FinCoRec {
    std::string Name, Adr, City, State, Zip, ZipExt;
    std::string CustNbr;  ///< The company's customer number for the title application.
    std::string DlrNbr;   ///< The dealer's number at the company.
    /// The title holder.
    std::string TtlName, TtlAdr, TtlCity, TtlState, TtlZip, TtlZipExt;
    /// The holder of the security interest; on a retail deal, of the insurance.
    std::string SecName, SecAdr, SecCity, SecState, SecZip, SecZipExt;

    bool operator==(const FinCoRec&) const = default;
};

/// Values 1 to 20 of a company's list entry, in that order. A retail deal does not keep the last.
inline constexpr std::array finCoValues = {
    &FinCoRec::Name,    &FinCoRec::Adr,      &FinCoRec::City,     &FinCoRec::State,     &FinCoRec::Zip,
    &FinCoRec::ZipExt,  &FinCoRec::CustNbr,  &FinCoRec::DlrNbr,   &FinCoRec::TtlName,   &FinCoRec::TtlAdr,
    &FinCoRec::TtlCity, &FinCoRec::TtlState, &FinCoRec::TtlZip,   &FinCoRec::TtlZipExt, &FinCoRec::SecName,
    &FinCoRec::SecAdr,  &FinCoRec::SecCity,  &FinCoRec::SecState, &FinCoRec::SecZip,    &FinCoRec::SecZipExt,
};

/// The life and A&H insurer, from a list entry "Name/Adr1:Adr2".
struct Insurer {
    std::string Name, Adr1, Adr2;

    bool operator==(const Insurer&) const = default;
};

/// One add-on row.
struct ExtraItem {
    FixedText<10> Amt{"0"};
    FixedText<30> Desc;
    FixedText<1> Tax;  ///< "1": taxable on a retail deal, a soft add on a lease.

    Currency amount() const { return Currency::fromText(Amt); }
    bool isFlagged() const { return Tax.text() == "1"; }

    bool operator==(const ExtraItem&) const = default;
};

using ExtrasTable = Numbered<ExtraItem, addOnRowCount>;

/// A front-end cost that the manager adds on the recap.
struct AddCostLine {
    std::string Desc;
    Currency Amt;

    bool operator==(const AddCostLine&) const = default;
};

/// A product line of the recap; the settings say which add-on rows it sells.
struct CostLine {
    std::string Title;  ///< Starts as the settings' title; a recalled deal brings its own.
    Currency Cost;
    Currency Res;  ///< Reserve: what the line earns.

    bool operator==(const CostLine&) const = default;
};

/// The recap of a retail deal or a lease. Only the buy rates differ in type, so they stand in the Deal itself.
struct RecapFigures {
    Currency Acv;  ///< Actual cash value of the trades.
    Currency Invoice, Pack;
    Numbered<AddCostLine, 3> AddCosts;
    Single Comm1Pct = 0, Comm2Pct = 0, ASMPct = 0;
    Currency Comm1, Comm2, ASMComm;
    Currency KSComm;  ///< The F&I manager's commission; exported, but never set.

    Single FinResPct = 0, LifeResRate = 0, AHResRate = 0;
    Currency FinRes, LifeRes, AHRes;
    Currency SrvCost, SrvRes;
    Numbered<CostLine, costLineCount> CostLines;

    Currency TotRes, TotCost, UnitPrft, TotPrft;
    Currency RcpAmtX;  ///< The last figure of the data page's recap section.
    /// The "Calc" boxes as digits: commission 1, commission 2, ASM commission, finance reserve.
    std::string CalcFlags = "1111";
    Numbered<std::string, 4> RcpSpare;

    bool operator==(const RecapFigures&) const = default;
};

}  // namespace office::kesta
