#pragma once

#include <map>
#include <string>

#include "kesta/foundation/deal.h"
#include "platform/database/database.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace office::kesta {

inline void addRetailSide(Deal& deal) {
    deal.SalesP = "PAT EXAMPLE";
    deal.SrvCo = "EVERLAST";
    deal.FinOrvCd = "NB";
    deal.Term = 60;
    deal.Apr = 7.9F;
    deal.FirstPmtDt = "04/14/2024";
    deal.CashPrice = 21000_money, deal.ExtrasAmt = 345.5_money, deal.AmtFin = 15250_money, deal.MoPmt = 308.49_money;
    deal.CashDown = 1234.5_money, deal.Rebate = 750_money, deal.TradeAllow = 6000_money, deal.Payoff = 2100.25_money;
    deal.SrvCnt = 995_money, deal.SalesTax = 1080.13_money, deal.LicFees = 88_money, deal.AdminFee = 35_money;
    deal.LifePrem = 300_money, deal.AHPrem = 450_money;

    RecapFigures& recap = deal.Recap;
    recap.Acv = 5200_money, recap.Pack = 200_money, recap.UnitPrft = -25_money;
    recap.SrvCost = 400_money, recap.SrvRes = 595_money;
    recap.LifeRes = 120_money, recap.AHRes = 157.5_money, recap.FinRes = 412.345_money;
    recap.Comm1 = 101_money, recap.Comm2 = 102_money, recap.ASMComm = 103_money, recap.KSComm = 104_money;
    recap.CostLines[1] = {.Title = "RUSTPROOF", .Res = 61_money};
    recap.CostLines[3] = {.Title = "GAP", .Res = 63_money};
}

inline void addLeaseSide(Deal& deal) {
    deal.LseSalesP = "ROBIN WITH A VERY LONG NAME INDEED";
    deal.LseSrvCo = "LEASECARE";
    deal.LseOrvCd = "SLC";
    deal.LseTerm = 36;
    deal.LseRate = 0.00275;
    deal.CapCost = 30000_money, deal.LseTaxExtras = 200_money, deal.LseExtrasAmt = 50_money;
    deal.LseCalcJ = 28000_money, deal.SecDep = 500_money, deal.LsePmt = 450.1_money, deal.LseSalesTax = 27.01_money;
    deal.LseCashDown = 1500_money, deal.LseRebate = 333_money;
    deal.LseTradeAllow = 4000_money, deal.LsePayoff = 900_money;
    deal.LseSrvCnt = 800_money, deal.LseLicFees = 99_money, deal.LseAdminFee = 45_money;
    deal.LseCalcD = 110_money, deal.LseCalcF = 70_money, deal.LseCalcC = 240_money, deal.LseCalcH = 420_money;

    RecapFigures& recap = deal.LseRecap;
    recap.Acv = 3500_money, recap.Pack = 250_money, recap.UnitPrft = 1800_money;
    recap.SrvCost = 350_money, recap.SrvRes = 450_money;
    recap.LifeRes = 60_money, recap.AHRes = 90_money, recap.FinRes = -15_money;
    recap.Comm1 = 201_money, recap.Comm2 = 202_money, recap.ASMComm = 203_money, recap.KSComm = 204_money;
    recap.CostLines[2] = {.Title = "ALARM", .Res = 72_money};
}

/// A deal in which no two fields are alike, so that a figure taken from the wrong place shows.
inline Deal finishedDeal() {
    Deal deal;
    deal.RunDate = "03/15/2024";
    deal.By = {.LName = "O'SAMPLE",
               .FirstMI = "ALEXANDRA Q  ",
               .Adr = "12 FICTION WAY",
               .City = "NOWHERE",
               .State = "OH",
               .Zip = "43000",
               .DOB = "07/04/1980",
               .Phone = "614-555-0101",
               .WrkPhone = "556-0102  "};
    deal.Oth.Adr = "PO BOX 1";
    deal.Sale1 = {.StkNbr = "A1234567",
                  .Year = "2022",
                  .Make = "ZEPHYR  ",
                  .Model = "GLIDE",
                  .Body = "SEDAN",
                  .SerialNo = "SALESERIAL0000001",
                  .License = "ABC 123",
                  .Odom = "15210 MI",
                  .Status = "U"};
    deal.Trd1 = {.StkNbr = "T100",
                 .Year = "2015",
                 .Make = "COMET",
                 .Model = "TRAIL",
                 .Body = "PICKUP",
                 .Color = "RED",
                 .NoCyl = "8",
                 .SerialNo = "TRADESERIAL0000019",
                 .License = "OLD 1",
                 .LicST = "KY",
                 .LicExp = "01/31/2025",
                 .Odom = "88000",
                 .Descr = "ONE\r\nTWO",
                 .Comment = "CLEAN",
                 .LienHldr = "NORTH BANK",
                 .CoachNbr = "COACH 7"};
    deal.Trd2 = {.StkNbr = "T200BCD", .Year = "2009"};
    deal.SrvMonths = "48";
    deal.SrvMiles = "60000";
    addRetailSide(deal);
    addLeaseSide(deal);
    return deal;
}

/// As the program that owns it would.
inline void createWithFolder(std::string_view file, const Table& table) {
    makeFolder(folderOf(file));
    createDatabase(file, table);
}

using FieldTexts = std::map<std::string, std::string>;

/// The fields that are not Null.
inline FieldTexts textsOf(const Row& row) {
    FieldTexts texts;
    for (const Field& field : row.table().fields()) {
        if (!row[field.name].isNull()) texts[field.name] = row.text(field.name);
    }
    return texts;
}

}  // namespace office::kesta
