#include "kesta/recap/recap_sheets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace office::kesta {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The sheets print what the deal holds, so these figures need only differ from each other.
class RecapSheets : public testing::Test {
protected:
    RecapSheets() {
        deal.RunDate = "03/15/2024";
        deal.By = {.LName = "SAMPLE",
                   .FirstMI = "PAT Q",
                   .Adr = "1 EXAMPLE WAY",
                   .City = "ANYTOWN",
                   .State = "OR",
                   .Zip = "97000",
                   .Phone = "555-0100"};
        deal.CBy = {.LName = "SAMPLE", .FirstMI = "LEE"};
        deal.Sale1 = {
            .StkNbr = "4512", .Year = "2024", .Make = "ACME", .Model = "COMET", .Body = "4DR", .SerialNo = "S1"};
        deal.Trd1 = {.StkNbr = "T1", .Year = "2015", .Make = "ACME", .Model = "MULE", .Body = "PU", .SerialNo = "S2"};
        deal.Trd2 = {.StkNbr = "T2", .Year = "2009", .Make = "ACME", .Model = "ANT", .Body = "2DR", .SerialNo = "S3"};
        settings.OptRebate = settings.OptAdmin = true;
    }

    static RecapFigures dealersFigures() {
        RecapFigures recap = {.Acv = 5500_money,
                              .Invoice = 17000_money,
                              .Pack = 300_money,
                              .Comm1 = 537.4975_money,
                              .Comm2 = 53.745_money,
                              .FinRes = 1165.20_money,
                              .LifeRes = 210_money,
                              .AHRes = 280_money,
                              .SrvCost = 400_money,
                              .SrvRes = 500_money,
                              .TotRes = 2570.20_money,
                              .TotCost = 17400_money,
                              .UnitPrft = 2150_money,
                              .TotPrft = 4128.96_money};
        recap.AddCosts[1] = {"DISCOUNT  ", 75_money};
        recap.AddCosts[2] = {" ", 1_money};
        recap.AddCosts[3] = {"A DESCRIPTION OF THIRTY LETTER", 24_money};
        recap.CostLines[1] = {"GAP ", 150_money, 245_money};
        recap.CostLines[2] = {"COATING", 120_money, 180_money};
        recap.CostLines[3] = {"ETCH", 10_money, -10_money};
        return recap;
    }

    void enterRetailDeal() {
        deal.SalesP = "CHRIS";
        deal.FinCo.Name = "EXAMPLE BANK";
        deal.Term = 60;
        deal.Apr = 10.25;
        deal.BuyRate = 8;
        deal.CashPrice = 20000_money;
        deal.ExtrasAmt = 350_money;
        deal.SalesTax = 921_money;
        deal.CashDown = 1000_money;
        deal.Rebate = 500_money;
        deal.Pickup1 = 250_money;
        deal.Pickup2 = 125_money;
        deal.TradeAllow = 5000_money;
        deal.Payoff = 1200_money;
        deal.NetSale = 14675_money;
        deal.OthChg = 1400_money;
        deal.AmtFin = 16996_money;
        deal.Balloon = 2000_money;
        deal.AdminFee = 99_money;
        deal.MoPmt = 340.12_money;
        deal.TotPmts = 22067.08_money;
        deal.FinChg = 5071.08_money;
        deal.DeferredPr = 27742.08_money;
        deal.Recap = dealersFigures();
    }

    void enterLease() {
        deal.LseSalesP = "ROBIN";
        deal.LseCo.Name = "EXAMPLE LEASING";
        deal.LseCalcCd = "KEY";
        deal.LseLFCd = "GJ";
        deal.LseTerm = 36;
        deal.LseRate = 0.00275;
        deal.LseBuyRate = 0.002;
        deal.CapCost = 30000_money;
        deal.LseTaxExtras = 100_money;
        deal.LseExtrasAmt = 200_money;
        deal.LseCashDown = 1000_money;
        deal.LseRebate = 500_money;
        deal.LseTradeAllow = 6000_money;
        deal.LsePayoff = 2000_money;
        deal.LseSrvCnt = 800_money;
        deal.LseGAPAmt = 400_money;
        deal.LseLicFees = 160_money;
        deal.LseAdminFee = 80_money;
        deal.LseInitFee = 495_money;
        deal.LseLuxTax = 20_money;
        deal.LseRegFin = deal.LseDocFin = true;
        deal.LseCalcC = 4_money;
        deal.LseCalcD = 2_money;
        deal.LseCalcF = 1_money;
        deal.LseCalcH = 7_money;
        deal.LseCalcJ = 26247_money;
        deal.LseCalcG = 16380_money;
        deal.LseCalcN = 2995_money;
        deal.LseMaxLev = 15000_money;
        deal.LseExcessChg = 450_money;
        deal.LseDemoMlChg = 50_money;
        deal.LseResidual = 14500_money;
        deal.LsePmt = 430_money;
        deal.LseSalesTax = 25_money;
        deal.LseRecap = dealersFigures();
    }

    std::string retailSheet() const { return replaceAll(retailRecapSheet(deal, settings), lineEnd, "\n"); }
    std::string leaseSheet() const { return replaceAll(leaseRecapSheet(deal), lineEnd, "\n"); }

    Deal deal;
    Settings settings;
};

TEST_F(RecapSheets, Retail) {
    enterRetailDeal();
    EXPECT_EQ(retailSheet(),
              "                                   RECAP\n"
              "           PAT Q SAMPLE\n"
              "           LEE SAMPLE                                RUN DATE: 03/15/2024\n"
              "           1 EXAMPLE WAY                         STOCK NUMBER: 4512\n"
              "           ANYTOWN, OR 97000                      SALESPERSON: CHRIS\n"
              "           PHONE: 555-0100\n"
              "\n"
              "           TRADE 1: T1 2015 ACME MULE PU S2\n"
              "           TRADE 2: T2 2009 ACME ANT 2DR S3\n"
              "              SALE: 4512 2024 ACME COMET 4DR S1\n"
              "\n"
              "                 DISCLOSURE                          RESERVES \n"
              "       CASH PRICE.....:  20000.00        BUY RATE.................:      8.00\n"
              "       EXTRAS.........:    350.00\n"
              "       TOTAL SALE PR..:  20350.00        ACTUAL CASH VALUE TRADES.:   5500.00\n"
              "       SALES TAX......:    921.00        OVERALLOWANCE............:   -500.00\n"
              "       CASH DOWN......:   1000.00\n"
              "       REBATE.........:    500.00        INVOICE..................:  17000.00\n"
              "       PICKUP PAYMENTS:    375.00        PACK.....................:    300.00\n"
              "       TRADE ALLOWANCE:   5000.00        DISCOUNT.................:     75.00\n"
              "       PAYOFF.........:   1200.00\n"
              "       TOTAL DOWN.....:   5675.00        A DESCRIPTION OF THIRTY LETTER:     24.00\n"
              "       NET SALE.......:  15596.00        TOTAL COST...............:  17400.00\n"
              "       OTHER CHARGES..:   1400.00        UNIT PROFIT..............:   2150.00\n"
              "       AMOUNT FINANCED:  16996.00        COMMISSION 1.............:    537.50\n"
              "       A.P.R. %.......:     10.25        COMMISSION 2.............:     53.75\n"
              "       BALLOON........:   2000.00\n"
              "       TOTAL PAYMENTS :  22442.08        FINANCE RESERVE..........:   1165.20\n"
              "       FINANCE CHARGE :   5071.08        LIFE RESERVE.............:    210.00\n"
              "                                         A&H RESERVE..............:    280.00\n"
              "       DEFERRED PRICE :  27742.08        SRV COST....: 400.00 RES.:    500.00\n"
              "                                         GAP COST....: 150.00 RES.:    245.00\n"
              "                                         COATING COST: 120.00 RES.:    180.00\n"
              "       MONTHLY PAYMENT:    340.12        ETCH COST...:  10.00 RES.:    -10.00\n"
              "                                         TOTAL F&I RES............:   2570.20\n"
              "                                         TITLE/REG PROC. FEE......:     99.00\n"
              "                                         TOTAL PROFIT.............:   4128.96\n"
              "        60  PAYMENTS OF   $340.12 PAID TO EXAMPLE BANK\n"
              "\f\n");
}

TEST_F(RecapSheets, Lease) {
    enterLease();
    EXPECT_EQ(leaseSheet(),
              "\n"
              "\n"
              "                                   LEASE RECAP\n"
              "           PAT Q SAMPLE\n"
              "           LEE SAMPLE                                RUN DATE: 03/15/2024\n"
              "           1 EXAMPLE WAY                         STOCK NUMBER: 4512\n"
              "           ANYTOWN, OR 97000                      SALESPERSON: ROBIN\n"
              "           PHONE: 555-0100\n"
              "\n"
              "           TRADE 1: T1 2015 ACME MULE PU S2\n"
              "           TRADE 2: T2 2009 ACME ANT 2DR S3\n"
              "              SALE: 4512 2024 ACME COMET 4DR S1\n"
              "\n"
              "\n"
              "\n"
              "                 DISCLOSURE                          RESERVES \n"
              "\n"
              "       CAP COST........:  30000.00       BUY RATE.................: 0.00200\n"
              "       EXTRAS..........:    300.00\n"
              "       TOTAL LEASE PR..:  30300.00       ACTUAL CASH VALUE TRADES.:   5500.00\n"
              "       SALES TAX.......:      0.00       OVERALLOWANCE............:    500.00\n"
              "       CASH DOWN.......:   1500.00\n"
              "       TRADE ALLOWANCE.:   6000.00       INVOICE..................:  17000.00\n"
              "       PAYOFF..........:   2000.00       PACK.....................:    300.00\n"
              "       TOTAL REDUCTION.:   5500.00       DISCOUNT.................:     75.00\n"
              "       NET LEASE.......:  24800.00\n"
              "       OTHER CHARGES...:   1447.00       A DESCRIPTION OF THIRTY LETTER:     24.00\n"
              "       NET CAP COST....:  26247.00       TOTAL COST...............:  17400.00\n"
              "       LEASE RATE %....: 0.00275         UNIT PROFIT..............:   2150.00\n"
              "       TOTAL PAYMENTS..:  16380.00       COMMISSION 1.............:    537.50\n"
              "                                         COMMISSION 2.............:     53.75\n"
              "       MAX LEV.........:  15000.00\n"
              "       EXCESS ML CHG...:    450.00       FINANCE RESERVE..........:   1165.20\n"
              "       DEMO ML CHG.....:     50.00       LIFE RESERVE.............:    210.00\n"
              "       RESIDUAL........:  14500.00       A&H RESERVE..............:    280.00\n"
              "                                         SRV COST....: 400.00 RES.:    500.00\n"
              "       CASH ON DELIVERY:   2995.00       GAP COST....: 150.00 RES.:    245.00\n"
              "                                         COATING COST: 120.00 RES.:    180.00\n"
              "                                         ETCH COST...:  10.00 RES.:    -10.00\n"
              "       LEASE PAYMENT...:    455.00       TOTAL F&I RES............:   2570.20\n"
              "       MO. SALES TAX...:     25.00       TOTAL PROFIT.............:   4128.96\n"
              "\n"
              "                    JCL:       3.00\n"
              "                    A&H:       4.00\n"
              "                  TOTAL:       7.00\n"
              "              REG/TITLE:     160.00\n"
              "               SRVC CNT:     800.00\n"
              "             LUXURY TAX:      20.00\n"
              "            INITIAL FEE:     495.00\n"
              "\n"
              "\n"
              "        36  PAYMENTS OF   $455.00 PAID TO EXAMPLE LEASING\n"
              "\f\n");
}

TEST_F(RecapSheets, RetailLeavesOutWhatTheOfficeDoesNotUse) {
    enterRetailDeal();
    settings.OptRebate = settings.OptAdmin = false;
    for (CostLine& line : deal.Recap.CostLines) line.Title = "";
    EXPECT_THAT(retailSheet(), HasSubstr("\n" + blanks(41) + "INVOICE"));
    EXPECT_THAT(retailSheet(), HasSubstr("RES.:    500.00\n\n       MONTHLY PAYMENT:    340.12\n"));
    EXPECT_THAT(retailSheet(), Not(HasSubstr("PROC. FEE")));
}

TEST_F(RecapSheets, LeaseClosesUpOverCostLinesWithoutATitle) {
    enterLease();
    deal.LseRecap.CostLines[1].Title = deal.LseRecap.CostLines[3].Title = "";
    EXPECT_THAT(leaseSheet(), HasSubstr("2995.00       COATING COST: 120.00 RES.:    180.00\n       LEASE PAYMENT"));
    deal.LseRecap.CostLines[2].Title = "";
    EXPECT_THAT(leaseSheet(), HasSubstr("2995.00\n       LEASE PAYMENT"));
    deal.LseRecap.CostLines[1].Title = "GAP";
    EXPECT_THAT(leaseSheet(), HasSubstr("245.00\n\n       LEASE PAYMENT"));
}

TEST_F(RecapSheets, LeaseFollowsTheLessorThePlanAndWhatIsFinanced) {
    enterLease();
    deal.LseCalcCd = "FRCNY";
    deal.LseRate = 6.9;
    deal.LseBuyRate = 5.5;
    deal.LseLFCd = noLifePlan;
    deal.LseLuxTax = 0_money;
    deal.LseRegFin = deal.LseDocFin = false;
    deal.LseIFFin = true;
    for (const char* text : {"BUY RATE.................:      5.50\n", "LEASE RATE %....:      6.90 ",
                             " INS:       3.00", "OTHER CHARGES...:   1702.00"}) {
        EXPECT_THAT(leaseSheet(), HasSubstr(text));
    }
    EXPECT_THAT(leaseSheet(), Not(HasSubstr("LUXURY")));
}

}  // namespace
}  // namespace office::kesta
