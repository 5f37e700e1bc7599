#include "kesta/recap/recap_sheets.h"

#include "common/using.h"
#include "kesta/calc/entries.h"
#include "kesta/calc/lease_steps.h"
#include "kesta/recap/deal_figures.h"
#include "kesta/recap/recap_calc.h"
#include "kesta/recap/recap_entries.h"
#include "platform/printing/column_writer.h"

namespace office::kesta {
namespace {

constexpr std::size_t leftColumn = 8;
constexpr std::size_t headingColumn = 12;
constexpr std::size_t leaseFeeColumn = 26;
constexpr std::size_t rightColumn = 42;

std::string item(const std::string& label, const Decimal& figure) {
    return label + Using(moneyPicture, figure);
}

std::string dotted(std::string label, std::size_t width) {
    if (label.size() < width) label.resize(width, '.');
    return label + ":";
}

std::string vehicleText(const VehicleSlot& vehicle) {
    return join({vehicle.StkNbr, vehicle.Year, vehicle.Make, vehicle.Model, vehicle.Body, vehicle.SerialNo}, " ");
}

std::string addCostItem(const AddCostLine& line) {
    return isBlank(line.Desc) ? "" : item(dotted(trimRight(line.Desc), 25), line.Amt);
}

std::string costItem(const CostLine& line) {
    if (!isInUse(line)) return "";
    return dotted(trimRight(line.Title) + " COST", 12) + Using(costPicture, line.Cost) + item(" RES.:", line.Res);
}

/// The right column, whose items both sheets have, though on different lines. An item that is not in use is empty.
struct DealerItems {
    DealerItems(const Deal& deal, const DealSide& side) : DealerItems(deal.*side.Recap, overAllowance(deal, side)) {}

    std::string acv, allowance, invoice, pack, addCost1, addCost2, addCost3, totalCost, unitProfit;
    std::string commission1, commission2, financeReserve, lifeReserve, ahReserve;
    std::string service, costLine1, costLine2, costLine3, totalReserve, totalProfit;

private:
    DealerItems(const RecapFigures& recap, Currency overAllowed)
        : acv(item("ACTUAL CASH VALUE TRADES.:", recap.Acv)),
          allowance(item("OVERALLOWANCE............:", overAllowed)),
          invoice(item("INVOICE..................:", recap.Invoice)),
          pack(item("PACK.....................:", recap.Pack)),
          addCost1(addCostItem(recap.AddCosts[1])),
          addCost2(addCostItem(recap.AddCosts[2])),
          addCost3(addCostItem(recap.AddCosts[3])),
          totalCost(item("TOTAL COST...............:", recap.TotCost)),
          unitProfit(item("UNIT PROFIT..............:", recap.UnitPrft)),
          commission1(item("COMMISSION 1.............:", recap.Comm1)),
          commission2(item("COMMISSION 2.............:", recap.Comm2)),
          financeReserve(item("FINANCE RESERVE..........:", recap.FinRes)),
          lifeReserve(item("LIFE RESERVE.............:", recap.LifeRes)),
          ahReserve(item("A&H RESERVE..............:", recap.AHRes)),
          service(costItem({.Title = "SRV", .Cost = recap.SrvCost, .Res = recap.SrvRes})),
          costLine1(costItem(recap.CostLines[1])),
          costLine2(costItem(recap.CostLines[2])),
          costLine3(costItem(recap.CostLines[3])),
          totalReserve(item("TOTAL F&I RES............:", recap.TotRes)),
          totalProfit(item("TOTAL PROFIT.............:", recap.TotPrft)) {}
};

class Sheet : public ColumnWriter {
public:
    void heading(std::string_view title, const Deal& deal, const DealSide& side) {
        const PartyBlock& buyer = deal.By;
        at(36, title).endLine();
        at(headingColumn, buyer.FirstMI + " " + buyer.LName).endLine();
        at(headingColumn, deal.CBy.FirstMI + " " + deal.CBy.LName).at(50, "    RUN DATE: ").line(deal.RunDate);
        at(headingColumn, buyer.Adr).at(50, "STOCK NUMBER: ").line(deal.Sale1.StkNbr);
        at(headingColumn, buyer.City + ", " + buyer.State + " " + buyer.Zip);
        at(51, "SALESPERSON: ").line(deal.*side.SalesP);
        at(headingColumn, "PHONE: ").line(buyer.Phone).emptyLines(1);
        at(headingColumn, "TRADE 1: ").line(vehicleText(deal.Trd1));
        at(headingColumn, "TRADE 2: ").line(vehicleText(deal.Trd2));
        at(headingColumn, "   SALE: ").line(vehicleText(deal.Sale1));
    }

    void columnTitles() { at(17, " DISCLOSURE ").at(53, " RESERVES ").endLine(); }

    /// Either item may be empty.
    void row(std::string_view left, std::string_view right = {}) {
        if (!left.empty()) at(leftColumn, left);
        if (!right.empty()) at(rightColumn, right);
        endLine();
    }

    void footer(Integer term, Currency payment, std::string_view payee) {
        at(leftColumn).number(term).text(" PAYMENTS OF ").text(Using("$####0.00", payment));
        text(" PAID TO ").line(payee).endPage();
    }
};

void writeRetailRows(Sheet& sheet, const Deal& deal, const Settings& settings) {
    const DealerItems dealer(deal, retailSide);
    sheet.row(item("CASH PRICE.....:", deal.CashPrice), item("BUY RATE.................:", deal.BuyRate));
    sheet.row(item("EXTRAS.........:", deal.ExtrasAmt));
    sheet.row(item("TOTAL SALE PR..:", salePrice(deal)), dealer.acv);
    sheet.row(item("SALES TAX......:", deal.SalesTax), dealer.allowance);
    sheet.row(item("CASH DOWN......:", deal.CashDown));
    sheet.row(settings.OptRebate ? item("REBATE.........:", deal.Rebate) : "", dealer.invoice);
    sheet.row(item("PICKUP PAYMENTS:", pickupPayments(deal)), dealer.pack);
    sheet.row(item("TRADE ALLOWANCE:", deal.TradeAllow), dealer.addCost1);
    sheet.row(item("PAYOFF.........:", deal.Payoff), dealer.addCost2);
    sheet.row(item("TOTAL DOWN.....:", moneyDown(deal) + deal.TradeAllow - deal.Payoff), dealer.addCost3);
    sheet.row(item("NET SALE.......:", deal.NetSale + deal.SalesTax), dealer.totalCost);
    sheet.row(item("OTHER CHARGES..:", deal.OthChg), dealer.unitProfit);
    sheet.row(item("AMOUNT FINANCED:", deal.AmtFin), dealer.commission1);
    sheet.row(item("A.P.R. %.......:", deal.Apr), dealer.commission2);
    sheet.row(item("BALLOON........:", deal.Balloon));
    sheet.row(item("TOTAL PAYMENTS :", deal.TotPmts + pickupPayments(deal)), dealer.financeReserve);
    sheet.row(item("FINANCE CHARGE :", deal.FinChg), dealer.lifeReserve);
    sheet.row("", dealer.ahReserve);
    sheet.row(item("DEFERRED PRICE :", deal.DeferredPr), dealer.service);
    if (!dealer.costLine1.empty()) sheet.row("", dealer.costLine1);
    sheet.row("", dealer.costLine2);
    sheet.row(item("MONTHLY PAYMENT:", deal.MoPmt), dealer.costLine3);
    sheet.row("", dealer.totalReserve);
    if (settings.OptAdmin) sheet.row("", item("TITLE/REG PROC. FEE......:", deal.AdminFee));
    sheet.row("", dealer.totalProfit);
}

std::string leaseRateItem(const std::string& label, double rate, const Deal& deal) {
    return lessorQuotesPercent(deal) ? item(label, rate) : label + " " + Using(moneyFactorPicture, rate);
}

/// All that the net capitalized cost holds beyond the net lease.
Currency otherLeaseCharges(const Deal& deal) {
    return deal.LseSrvCnt + deal.LseCalcH + deal.LseGAPAmt + financedLeaseFees(deal);
}

void writeLeaseRows(Sheet& sheet, const Deal& deal) {
    const DealerItems dealer(deal, leaseSide);
    const Currency reduction = leaseMoneyDown(deal) + deal.LseTradeAllow - deal.LsePayoff;
    sheet.row(item("CAP COST........:", deal.CapCost),
              leaseRateItem("BUY RATE.................:", deal.LseBuyRate, deal));
    sheet.row(item("EXTRAS..........:", leaseExtras(deal)));
    sheet.row(item("TOTAL LEASE PR..:", leasePrice(deal)), dealer.acv);
    // A lease is taxed by the month, not on its price.
    sheet.row(item("SALES TAX.......:", 0_money), dealer.allowance);
    sheet.row(item("CASH DOWN.......:", leaseMoneyDown(deal)));
    sheet.row(item("TRADE ALLOWANCE.:", deal.LseTradeAllow), dealer.invoice);
    sheet.row(item("PAYOFF..........:", deal.LsePayoff), dealer.pack);
    sheet.row(item("TOTAL REDUCTION.:", reduction), dealer.addCost1);
    sheet.row(item("NET LEASE.......:", leasePrice(deal) - reduction), dealer.addCost2);
    sheet.row(item("OTHER CHARGES...:", otherLeaseCharges(deal)), dealer.addCost3);
    sheet.row(item("NET CAP COST....:", deal.LseCalcJ), dealer.totalCost);
    sheet.row(leaseRateItem("LEASE RATE %....:", deal.LseRate, deal), dealer.unitProfit);
    sheet.row(item("TOTAL PAYMENTS..:", deal.LseCalcG), dealer.commission1);
    sheet.row("", dealer.commission2);
    sheet.row(item("MAX LEV.........:", deal.LseMaxLev));
    sheet.row(item("EXCESS ML CHG...:", deal.LseExcessChg), dealer.financeReserve);
    sheet.row(item("DEMO ML CHG.....:", deal.LseDemoMlChg), dealer.lifeReserve);
    sheet.row(item("RESIDUAL........:", deal.LseResidual), dealer.ahReserve);
    sheet.row("", dealer.service);
    const std::string cashOnDelivery = item("CASH ON DELIVERY:", deal.LseCalcN);
    if (dealer.costLine1.empty()) {
        sheet.row(cashOnDelivery, dealer.costLine2);
    } else {
        sheet.row(cashOnDelivery, dealer.costLine1);
        sheet.row("", dealer.costLine2);
    }
    if (!dealer.costLine3.empty()) sheet.row("", dealer.costLine3);
    sheet.row(item("LEASE PAYMENT...:", leasePaymentWithTax(deal)), dealer.totalReserve);
    sheet.row(item("MO. SALES TAX...:", deal.LseSalesTax), dealer.totalProfit);
}

std::string lifePlanLabel(std::string_view plan) {
    if (plan.ends_with('J')) return "JCL: ";
    if (plan.ends_with('S')) return "SCL: ";
    return plan.ends_with('N') ? "INS: " : "";
}

void writeLeaseFees(Sheet& sheet, const Deal& deal) {
    const auto fee = [&](const std::string& label, Currency amount) {
        sheet.at(leaseFeeColumn - label.size(), item(label, amount)).endLine();
    };
    fee(lifePlanLabel(deal.LseLFCd), leaseLifePremium(deal));
    fee("A&H: ", deal.LseCalcC);
    fee("TOTAL: ", deal.LseCalcH);
    fee("REG/TITLE: ", deal.LseLicFees);
    fee("SRVC CNT: ", deal.LseSrvCnt);
    if (deal.LseLuxTax > 0_money) fee("LUXURY TAX: ", deal.LseLuxTax);
    fee("INITIAL FEE: ", deal.LseInitFee);
}

}  // namespace

std::string retailRecapSheet(const Deal& deal, const Settings& settings) {
    Sheet sheet;
    sheet.heading("RECAP", deal, retailSide);
    sheet.emptyLines(1);
    sheet.columnTitles();
    writeRetailRows(sheet, deal, settings);
    sheet.footer(deal.Term, deal.MoPmt, deal.FinCo.Name);
    return sheet.take();
}

std::string leaseRecapSheet(const Deal& deal) {
    Sheet sheet;
    sheet.emptyLines(2);
    sheet.heading("LEASE RECAP", deal, leaseSide);
    sheet.emptyLines(3);
    sheet.columnTitles();
    sheet.emptyLines(1);
    writeLeaseRows(sheet, deal);
    sheet.emptyLines(1);
    writeLeaseFees(sheet, deal);
    sheet.emptyLines(2);
    sheet.footer(deal.LseTerm, leasePaymentWithTax(deal), deal.LseCo.Name);
    return sheet.take();
}

}  // namespace office::kesta
