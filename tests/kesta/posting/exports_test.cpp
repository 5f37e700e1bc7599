#include "kesta/posting/loan_export.h"
#include "kesta/posting/log_export.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

class ExportsTest : public testing::Test {
protected:
    ExportsTest() { createWithFolder(logFile, orvlog::logTable()); }

    static std::vector<Row> logRows() { return Database(logFile, orvlog::logTable()).rows(); }

    ScratchOffice office;
    Deal deal = finishedDeal();
};

/// The fields of the log that do not depend on the side, with `others` added.
FieldTexts withBuyerAndVehicle(FieldTexts others) {
    others.insert({
        {"DateSold", "03/15/2024"},
        {"ByLName", "O'SAMPLE"},
        {"ByFirstMI", "ALEXANDRA Q  "},
        {"ByAdr", "12 FICTION WAY"},
        {"ByCity", "NOWHERE"},
        {"ByStateZip", "OH 43000"},
        {"ByDOB", "07/04/1980"},
        {"ByPhone", "614-555-0101"},
        {"KSMgr", " "},
        {"StkNbr", "A1234567"},
        {"NewUsed", "U"},
        {"Year", "2022"},
        {"Make", "ZEPHYR  "},
        {"Model", "GLIDE"},
        {"VinNbr", "SALESERIAL0000001"},
        {"LNKey", "O'SAMPLEA1234567"},
    });
    return others;
}

TEST_F(ExportsTest, LogsARetailDeal) {
    ASSERT_TRUE(addToLog(deal, {.date = "03/18/2024", .delivered = true, .lifeEligible = true}));
    const FieldTexts expected = withBuyerAndVehicle({
        {"CByLName", " "},      {"CByFirstMI", " "},       {"CByDOB", " "},       {"Salesman", "PAT EXAMPLE"},
        {"Term", "60"},         {"APR", "7.90000"},        {"LAHElig", "Y"},      {"SrvElig", "N"},
        {"FinanceSrc", "NB "},  {"AmountFin", "15250.00"}, {"MoPmt", "308.49"},   {"UnitPrft", "-25.00"},
        {"SmComm1", "101.00"},  {"SmComm2", "102.00"},     {"ASMComm", "103.00"}, {"KSComm", "104.00"},
        {"FinRes", "412.35"},   {"SrvRes", "595.00"},      {"LifeRes", "120.00"}, {"AHRes", "157.50"},
        {"Prft1", "RUSTPROOF"}, {"PrftAmt1", "61.00"},     {"Prft2", " "},        {"PrftAmt2", "0.00"},
        {"Prft3", "GAP"},       {"PrftAmt3", "63.00"},     {"Pack", "200.00"},    {"DelDT", "03/18/2024"},
        {"Delivered", "True"},  {"AdminFee", "35.00"},
    });
    EXPECT_EQ(textsOf(logRows().at(0)), expected);
}

TEST_F(ExportsTest, LogsALeaseWithoutADeliveryDate) {
    deal.LseMode = true;
    deal.CBy = {.LName = "PLACEHOLDER", .FirstMI = "SAM", .DOB = "02/01/1982"};
    ASSERT_TRUE(addToLog(deal, {.serviceEligible = true}));
    const FieldTexts expected = withBuyerAndVehicle({
        {"CByLName", "PLACEHOLDER"},
        {"CByFirstMI", "SAM"},
        {"CByDOB", "02/01/1982"},
        {"Salesman", "ROBIN WITH A VERY LONG NAME IN"},
        {"Term", "36"},
        {"APR", "0.00275"},
        {"LAHElig", "N"},
        {"SrvElig", "Y"},
        {"FinanceSrc", "SLC"},
        {"AmountFin", "28420.00"},
        {"MoPmt", "450.10"},
        {"UnitPrft", "1800.00"},
        {"SmComm1", "201.00"},
        {"SmComm2", "202.00"},
        {"ASMComm", "203.00"},
        {"KSComm", "204.00"},
        {"FinRes", "-15.00"},
        {"SrvRes", "450.00"},
        {"LifeRes", "60.00"},
        {"AHRes", "90.00"},
        {"Prft1", " "},
        {"PrftAmt1", "0.00"},
        {"Prft2", "ALARM"},
        {"PrftAmt2", "72.00"},
        {"Prft3", " "},
        {"PrftAmt3", "0.00"},
        {"Pack", "250.00"},
        {"Delivered", "False"},
        {"AdminFee", "45.00"},
    });
    EXPECT_EQ(textsOf(logRows().at(0)), expected);
}

TEST_F(ExportsTest, TheLogTakesNoStockNumberTwiceAndNoValueThatIsTooLong) {
    deal.Sale1.StkNbr = "A'1";
    ASSERT_TRUE(addToLog(deal, {}));
    deal.By.LName = "OTHER";
    deal.Sale1.StkNbr = "A'1  ";
    EXPECT_FALSE(addToLog(deal, {}));
    deal.Sale1.StkNbr = "B2";
    deal.Term = 1040;
    EXPECT_TRUE(raises(ErrorCode::ValueRefused, [&] { (void)addToLog(deal, {}); }));
    EXPECT_EQ(logRows().size(), 1);
}

TEST_F(ExportsTest, ALoanTakesTheRetailSideAndItsNumberOnlyOnce) {
    // The owner's table has fields of its own, and need not keep loan numbers unique itself.
    std::vector<Field> fields = loanTable().fields();
    fields.push_back({"Notes"});
    const Table owners("PKLoan", fields, {{"NextPmtDT", IndexKind::Primary}});
    createWithFolder(loanFile, owners);

    deal.LseMode = true;
    ASSERT_TRUE(addLoan(deal, "L-1 "));
    EXPECT_EQ(deal.PmtSched, 12);
    deal.PmtSched = 26;
    deal.FirstPmtDt = "05/01/2024";
    deal.By.WrkPhone = "";
    EXPECT_FALSE(addLoan(deal, "L-1"));
    ASSERT_TRUE(addLoan(deal, "L-2"));

    const std::vector<Row> loans = Database(loanFile, owners).rows();
    ASSERT_EQ(loans.size(), 2);
    const FieldTexts expected = {
        {"LoanNbr", "L-1 "},
        {"LastNm", "O'SAMPLE"},
        {"FirstMI", "ALEXANDRA Q  "},
        {"Street", "12 FICTION WAY"},
        {"City", "NOWHERE"},
        {"State", "OH"},
        {"Zip", "43000"},
        {"Phone", "614-555-0101"},
        {"WrkPhone", "556-0102  "},
        {"Collateral", "2022 ZEPHYR GLIDE SEDAN"},
        {"LoanDT", "03/15/2024"},
        {"LoanAmt", "15250.00"},
        {"APR", "7.900"},
        {"PmtsPerYr", "12"},
        {"NextPmtDT", "04/14/2024"},
        {"Payment", "308.49"},
        {"Balance", "15250.00"},
    };
    EXPECT_EQ(textsOf(loans[0]), expected);
    EXPECT_EQ(loans[1]["PmtsPerYr"], Value("26"));
    EXPECT_EQ(loans[1]["WrkPhone"], Value(""));
}

}  // namespace
}  // namespace office::kesta
