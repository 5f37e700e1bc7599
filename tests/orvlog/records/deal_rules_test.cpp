#include "orvlog/records/field_entry.h"
#include "orvlog/records/record_printout.h"
#include "orvlog/records/totals.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {
namespace {

using enum LogField;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

LogDeal dealWith(std::initializer_list<std::pair<LogField, const char*>> texts) {
    LogDeal deal;
    for (const auto& [field, text] : texts) deal[field] = text;
    return deal;
}

// clang-format off
const LogDeal fullDeal = dealWith({
    {DateSold, "03/15/2024"}, {ByLName, "QUIBBLEWORTHING"}, {ByFirstMI, "ADA M"}, {CByLName, "QUIBBLE"},
    {CByFirstMI, "BEN"}, {ByAdr, "12 SAMPLE LANE"}, {ByCity, "NOWHERE"}, {ByStateZip, "ZZ 00001"},
    {ByDOB, "01/02/1970"}, {CByDOB, "03/04/1971"}, {ByPhone, "555-0100"}, {Salesman, "DOE/ROE"}, {KSMgr, "MGR"},
    {Term, "60"}, {APR, "7.9"}, {LAHElig, "Y"}, {SrvElig, "N"}, {FinanceSrc, "BNK"}, {AmountFin, "21000.5"},
    {MoPmt, "424.81"}, {StkNbr, "A100"}, {NewUsed, "U"}, {Year, "2019"}, {Make, "ACME"}, {Model, "ROADSTER"},
    {VinNbr, "123456789012345678"}, {UnitPrft, "2000"}, {SmComm1, "300"}, {SmComm2, "-40"}, {ASMComm, "5"},
    {KSComm, "0.6"}, {FinRes, "700"}, {SrvRes, "80"}, {LifeRes, "9"}, {AHRes, "0.1"}, {Prft1, "GAP"},
    {PrftAmt1, "10000"}, {Prft2, "PAINT AND FABRIC PROTECTION"}, {PrftAmt2, "0.02"}, {PrftAmt3, "x"},
    {Pack, "150"}, {DelDT, "03/16/2024"}, {AdminFee, "99.5"}});
// clang-format on

TEST(LogTotals, AddReservesAndOtherProfitsAndTakeOffCommissions) {
    Messages messages;
    const DealTotals totals = CalcTotals(fullDeal, messages);
    EXPECT_EQ(totals.reserve, "10789.12");  // 700 + 80 + 9 + 0.10 + 10000 + 0.02
    EXPECT_EQ(totals.profit, "12773.02");   // 2000 + 10789.12 + 150 + 99.50 - (300 - 40 + 5 + 0.60)
    EXPECT_EQ(CalcTotals({}, messages).profit, "0.00");
    EXPECT_THAT(messages, ElementsAre());
}

TEST(LogTotals, AnAmountTooLargeForMoneyCountsAsNothingAndIsReported) {
    Messages messages;
    const DealTotals totals = CalcTotals(dealWith({{FinRes, "1e20"}, {SrvRes, "5"}, {Pack, "1"}}), messages);
    EXPECT_EQ(totals.reserve, "5.00");
    EXPECT_EQ(totals.profit, "6.00");
    EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "ORV - CALC")));
}

TEST(LogFieldEntry, EachKindOfBoxTidiesItsText) {
    setToday(Date(2024, 3, 15));
    const struct {
        LogField field;
        const char *text, *entered, *left;
    } cases[] = {
        {AdminFee, "1234.50", "1234.5", "1234.50"},
        {MoPmt, "", "0", "0.00"},
        {Term, "", "0", "0"},
        {APR, "7.90", "7.9", "7.90000"},
        {Year, "", "", "2000"},
        {Year, "98", "98", "1998"},
        {DelDT, "1/5/05", "1/5/05", "01/05/2005"},
        {DelDT, "7/4/34", "7/4/34", "07/04/2034"},
        {ByDOB, " ", " ", " "},
        // A birth date is never in the future.
        {ByDOB, "7/4/34", "7/4/34", "07/04/1934"},
        {CByDOB, "3/15/24", "3/15/24", "03/15/2024"},
        {CByDOB, "16/3/24", "16/3/24", "03/16/1924"},
        {ByDOB, "12/31", "12/31", "12/31/2023"},
        {CByDOB, "16/3", "16/3", "03/16/2023"},
        {DelDT, "12/31", "12/31", "12/31/2024"},
        {Prft2, "12.5 ", "12.5 ", "12.5 "},
    };
    for (const auto& [field, text, entered, left] : cases) {
        Messages messages;
        EXPECT_EQ(textOnEntering(field, text).value_or(text), entered);
        EXPECT_EQ(textOnLeaving(field, text, messages), left);
        EXPECT_THAT(messages, ElementsAre());
    }
    setToday(std::nullopt);
}

TEST(LogRecordPrintout, EveryItemStandsInItsColumn) {
    const char* const expected[] = {
        " THE TITLE",
        "",
        "                                                      Stock # A100",
        " Date Sold 03/15/2024                                New/Used U    Year 2019",
        "                                                         Make ACME",
        "               Last Name       First MI                 Model ROADSTER",
        "         BUYER QUIBBLEWORTHING ADA M                    Vin # 123456789012345678",
        "        SPOUSE QUIBBLE         BEN",
        "       Address 12 SAMPLE LANE                             Unit Profit    2000.00",
        "          City NOWHERE                                  Salesman Comm     300.00",
        "     State/Zip ZZ 00001                               Salesman 2 Comm     -40.00",
        "     Buyer DOB 01/02/1970                              ASM Commission       5.00",
        "    Spouse DOB 03/04/1971                               KS Commission       0.60",
        "       Phone # 555-0100                               Finance Reserve     700.00",
        "   Salesperson DOE/ROE                           Service Contract Res      80.00",
        "        KS MGR MGR                                       Life Reserve       9.00",
        " Delivery Date 03/16/2024                                  AH Reserve       0.10",
        "                                                                  GAP   10000.00",
        "            Term  60  APR/Lease Rate  7.90000    PAINT AND FABRIC PRO       0.02",
        "    LAH Eligible Y                                                          0.00",
        "    Srv Eligible N                                   Total KS Reserve       1.00",
        "  Finance Source BNK                                             Pack     150.00",
        " Amount Financed   21000.50                                 Admin Fee      99.50",
        "     Monthly Pmt     424.81                              Total Profit      -2.00",
        "",
    };
    const std::string sheet = recordPrintout("THE TITLE", fullDeal, {"1.00", "-2.00"});
    EXPECT_THAT(split(replaceAll(sheet, lineEnd, "|"), '|'), ElementsAreArray(expected));
}

}  // namespace
}  // namespace office::orvlog
