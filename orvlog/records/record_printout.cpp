#include "orvlog/records/record_printout.h"

#include "common/using.h"
#include "platform/printing/column_writer.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

// The columns at which the values of the sheet's four blocks begin. Each caption ends one blank before its value.
constexpr std::size_t buyerColumn = 16;
constexpr std::size_t financeColumn = 18;
constexpr std::size_t vehicleColumn = 63;
constexpr std::size_t moneyColumn = 71;

constexpr std::size_t firstNameColumn = 32;
constexpr std::size_t longestMoneyCaption = 20;

class Sheet {
public:
    explicit Sheet(const LogDeal& deal) : deal_(deal) {}

    Sheet& at(std::size_t column, std::string_view text) {
        page_.at(column, text);
        return *this;
    }
    Sheet& item(std::size_t valueColumn, std::string_view caption, std::string_view value) {
        page_.at(valueColumn - caption.size() - 1, caption).text(" ").text(value);
        return *this;
    }
    Sheet& item(std::size_t valueColumn, std::string_view caption, LogField field) {
        return item(valueColumn, caption, deal_[field]);
    }
    Sheet& figure(std::size_t valueColumn, std::string_view caption, std::string_view picture, LogField field) {
        return item(valueColumn, caption, Using(picture, Val(deal_[field])));
    }

    Sheet& buyer(std::string_view caption, LogField field) { return item(buyerColumn, caption, field); }
    Sheet& finance(std::string_view caption, LogField field) { return item(financeColumn, caption, field); }
    Sheet& vehicle(std::string_view caption, LogField field) { return item(vehicleColumn, caption, field); }
    Sheet& money(std::string_view caption, LogField field) { return money(caption, deal_[field]); }
    Sheet& money(std::string_view caption, std::string_view amount) {
        return item(moneyColumn, left(caption, longestMoneyCaption), Using(moneyPicture, Val(amount)));
    }

    void endLine() { page_.endLine(); }
    std::string take() { return page_.take(); }

private:
    const LogDeal& deal_;
    ColumnWriter page_;
};

}  // namespace

std::string recordPrintout(std::string_view title, const LogDeal& deal, const DealTotals& totals) {
    Sheet sheet(deal);
    sheet.at(2, title).endLine();
    sheet.endLine();

    sheet.vehicle("Stock #", StkNbr).endLine();
    sheet.item(12, "Date Sold", DateSold).vehicle("New/Used", NewUsed).item(73, "Year", Year).endLine();
    sheet.vehicle("Make", Make).endLine();
    sheet.at(buyerColumn, "Last Name").at(firstNameColumn, "First MI").vehicle("Model", Model).endLine();
    sheet.buyer("BUYER", ByLName).at(firstNameColumn, deal[ByFirstMI]).vehicle("Vin #", VinNbr).endLine();
    sheet.buyer("SPOUSE", CByLName).at(firstNameColumn, deal[CByFirstMI]).endLine();

    sheet.buyer("Address", ByAdr).money("Unit Profit", UnitPrft).endLine();
    sheet.buyer("City", ByCity).money("Salesman Comm", SmComm1).endLine();
    sheet.buyer("State/Zip", ByStateZip).money("Salesman 2 Comm", SmComm2).endLine();
    sheet.buyer("Buyer DOB", ByDOB).money("ASM Commission", ASMComm).endLine();
    sheet.buyer("Spouse DOB", CByDOB).money("KS Commission", KSComm).endLine();
    sheet.buyer("Phone #", ByPhone).money("Finance Reserve", FinRes).endLine();
    sheet.buyer("Salesperson", Salesman).money("Service Contract Res", SrvRes).endLine();
    sheet.buyer("KS MGR", KSMgr).money("Life Reserve", LifeRes).endLine();
    sheet.buyer("Delivery Date", DelDT).money("AH Reserve", AHRes).endLine();
    sheet.money(deal[Prft1], PrftAmt1).endLine();

    sheet.figure(financeColumn, "Term", termPicture, Term).figure(38, "APR/Lease Rate", ratePicture, APR);
    sheet.money(deal[Prft2], PrftAmt2).endLine();
    sheet.finance("LAH Eligible", LAHElig).money(deal[Prft3], PrftAmt3).endLine();
    sheet.finance("Srv Eligible", SrvElig).money("Total KS Reserve", totals.reserve).endLine();
    sheet.finance("Finance Source", FinanceSrc).money("Pack", Pack).endLine();
    sheet.figure(financeColumn, "Amount Financed", moneyPicture, AmountFin).money("Admin Fee", AdminFee).endLine();
    sheet.figure(financeColumn, "Monthly Pmt", moneyPicture, MoPmt).money("Total Profit", totals.profit).endLine();
    return sheet.take();
}

}  // namespace office::orvlog
