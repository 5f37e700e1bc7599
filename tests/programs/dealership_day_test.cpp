// One car goes through a newly installed office, from the lot to the month's report. The four real programs run on an X
// display and get nothing but keys; all that is checked is what they leave on the disk.
//
// The figures, worked out by hand:
//
//   price             24,995.00      cost and detailing   20,400 + 350             20,750.00
//   trade allowance   -6,000.00      unit profit          24,995 - 6,000 + 5,200
//   payoff             2,100.00                           - 20,750 - 300 pack       3,145.00
//   cash down         -2,500.00      commission           20 % of that                629.00
//   service contract     995.00      service reserve      995 - 600                   395.00
//   fees, 35 + 88        123.00      finance reserve      60 x (411.92 - 402.17)      585.00
//   tax, 6 % of 18,995 1,139.70      total profit         3,145 + 395 + 585 - 629   3,496.00
//   financed          20,852.70
//
// Sixty payments of L i / (1 - (1 + i)^-60), cut to cents, are 411.92 at 6.9 % and 402.17 at the buy rate of 5.9 %.

#include "kesta/posting/inventory_link.h"
#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_file.h"
#include "orvlog/records/log_table.h"
#include "platform/files/file_system.h"
#include "platform/system/process.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char inventory[] = "^INVENTORY ";
constexpr char desk[] = "^KESTA - ";
constexpr char deskBox[] = "^KESTA$";
constexpr char editor[] = "^DORNEL";
constexpr char dealLog[] = "^Orvlog .* for ";
constexpr char logBox[] = "^Orvlog$";
constexpr char printerDialog[] = "^Print$";

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

/// Waits for the row, since the program that writes it may still be at work.
void expectRow(std::string_view file, const Table& table, const std::string& stockNumber, Fields fields) {
    std::optional<Row> row;
    const auto look = [&] { row = Database(file, table).find({"StkNbr", Is::Equal, stockNumber}); };
    if (!eventually([&] { return !failureOf(look) && row; })) throw std::runtime_error(stockNumber + " never came");
    for (const auto& [field, text] : fields) EXPECT_EQ(trim(row->text(field)), text) << field << " of " << stockNumber;
}

void expectInStock(const std::string& stockNumber, Fields fields) {
    expectRow(inventoryFile, veq::inventoryTable(), stockNumber, fields);
}

std::vector<std::string> dealFiles() {
    return listFiles("..\\DEALS", "U1042.*");
}

Deal storedDeal(const std::string& fileName) {
    Messages messages;
    return readDealFile("..\\DEALS\\" + fileName, messages).deal;
}

class DealershipDay : public testing::Test {
protected:
    DealershipDay() { office.install(); }

    void openTheLog();
    void takeACarIntoStock();
    void startADealOnIt();
    void priceTheDeal();
    void storeTheDeal();
    void hireASalesperson();
    void printTheRecap();
    void postTheTrade();
    void exportTheDeal();
    void printAnOdometerStatement();
    void findTheTradeInStock();
    void findTheDealInTheLog();
    void printTheFinanceLog();

private:
    /// To the print folder, and on blank paper.
    void confirmPrinting(const char* box) const {
        display.answer(printerDialog, "Return");
        display.answer(box, "Return");
    }

    void close(const char* program, std::string_view keys) const {
        display.enter(program);
        display.press(keys);
        display.waitForAProgramToEnd();
    }

    ScratchOffice office;
    VirtualDisplay display;
};

TEST_F(DealershipDay, ACarIsStockedSoldAndReported) {
    openTheLog();
    takeACarIntoStock();
    startADealOnIt();
    priceTheDeal();
    storeTheDeal();
    hireASalesperson();
    printTheRecap();
    postTheTrade();
    exportTheDeal();
    printAnOdometerStatement();
    findTheTradeInStock();
    findTheDealInTheLog();
    printTheFinanceLog();
}

/// Its first start makes the log. A sale of an earlier day is put there, for the find to pass and the report to add.
void DealershipDay::openTheLog() {
    startProgram("..\\ORV\\Orvlog");
    close(dealLog, "alt+f x");

    Row earlier(orvlog::logTable());
    earlier.set("StkNbr", "N7").set("ByLName", "ADAMS").set("LNKey", "ADAMSN7").set("NewUsed", "N");
    earlier.set("DateSold", "01/02/2020").set("FinRes", "100.00");
    Database(logFile, orvlog::logTable()).insert(earlier);
}

/// An empty inventory opens on a new vehicle. The program stays open all day, beside the desk.
void DealershipDay::takeACarIntoStock() {
    startProgram("..\\VEQ\\Veq");
    display.enter(inventory);
    display.fillIn({"U", "U1042", "2021", "ZEPHYR", "GLIDE", "SEDAN", "BLUE", "4", "31250", "ZEPHYR210LIDE0042"});
    display.press("Tab Tab Tab");
    display.fillIn({"24995"});
    display.press("alt+c");
    display.fillIn({"", "20400", "", "DETAILING", "350"});
    display.press("alt+m alt+v");

    expectInStock("U1042", {{"Status", "U"}, {"Make", "ZEPHYR"}, {"Price", "24995.00"}, {"Invoice", "20750.00"}});
}

void DealershipDay::startADealOnIt() {
    startProgram("Kesta");
    display.enter(desk);
    display.press("F9");
    display.enter("^GET VEHICLE");
    display.type("U1042");
    display.answer("^GET VEHICLE", "Return Return");

    display.enter(desk);
    display.press("alt+c");
    display.fillIn({"O'SAMPLE", "PAT Q", "12 FICTION WAY", "ANYTOWN", "OR", "97000"});
    display.press("alt+s");
    display.fillIn({"T1042", "2015", "COMET", "TRAIL", "PICKUP", "RED", "8", "88000", "COMET15T7AIL00007"});
    display.press("alt+d");
}

void DealershipDay::priceTheDeal() {
    // Past the salesperson and the price, which came with the car.
    display.press("Tab Tab");
    display.fillIn({"6000", "2100", "2500"});
    // Past the pickup payments and the service company.
    display.press("Tab Tab Tab Tab Tab Tab Tab");
    display.fillIn({"995", "35", "88", "6", "", "6.9"});
}

void DealershipDay::storeTheDeal() {
    display.press("F6");
    display.answer("^STORE DEAL", "Return");

    // The file holds what was entered; the payment is worked out anew at each recall.
    ASSERT_THAT(dealFiles(), ElementsAre("U1042.W"));
    const Deal deal = storedDeal("U1042.W");
    EXPECT_EQ(deal.By.LName, "O'SAMPLE");
    EXPECT_EQ(deal.Sale1.SerialNo, "ZEPHYR210LIDE0042");
    EXPECT_EQ(deal.CashPrice, 24995_money);
    EXPECT_EQ(deal.SalesTax, 1139.70_money);
    EXPECT_EQ(deal.Payoff, 2100_money);
    EXPECT_EQ(deal.Apr, 6.9F);
}

/// The desk gives way to the list editor, and comes back on the same deal with the newcomer at the top of its list.
void DealershipDay::hireASalesperson() {
    close(desk, "ctrl+F1");
    display.enter(editor);
    display.press("Down Down Down Return");
    display.type("AARON NEWCOMER");
    display.press("alt+a alt+s alt+x");
    close("^DORNEL - Exit", "alt+o");
    EXPECT_THAT(readFile("SALESMAN.TXT"), HasSubstr("AARON NEWCOMER\r\nALEX SAMPLE\r\n"));

    display.enter(desk);
    display.press("Down");
}

void DealershipDay::printTheRecap() {
    display.press("alt+equal");
    display.enter("^RECAP SCREEN");
    // The buy rate, the trade's worth, the invoice as it came from the inventory, and the pack.
    display.fillIn({"5.9", "5200", "", "300"});
    display.press("Tab Tab Tab Tab Tab Tab");
    display.fillIn({"20"});
    display.press("Tab Tab Tab Tab Tab Tab Tab Tab");
    display.fillIn({"600"});
    display.press("alt+p");
    confirmPrinting(deskBox);
    display.answer("^RECAP SCREEN", "alt+e");

    EXPECT_THAT(dealFiles(), ElementsAre("U1042.R"));
    ASSERT_EQ(ScratchOffice::printouts().size(), 1U);
    const std::string sheet = ScratchOffice::printouts().back();
    for (const char* item : {"PAT Q O'SAMPLE", "SALESPERSON: AARON NEWCOMER", "TRADE 1: T1042 2015 COMET",
                             "AMOUNT FINANCED: +20852.70", "INVOICE\\.+: +20750.00", "UNIT PROFIT\\.+: +3145.00",
                             "COMMISSION 1\\.+: +629.00", "FINANCE RESERVE\\.+: +585.00", "TOTAL PROFIT\\.+: +3496.00",
                             "FINANCE CHARGE : +3862.50", "60 +PAYMENTS OF [ $]+411.92"}) {
        EXPECT_THAT(sheet, ContainsRegex(item));
    }
}

void DealershipDay::postTheTrade() {
    display.enter(desk);
    display.press("ctrl+p");
    display.enter("^POST TRADE");
    display.fillIn({"", "7995.00", "5200.00"});
    display.answer("^POST TRADE", "alt+p");

    expectInStock("T1042", {{"Status", "U"}, {"Make", "COMET"}, {"Price", "7995.00"}, {"Invoice", "5200.00"}});
}

void DealershipDay::exportTheDeal() {
    display.enter(desk);
    display.press("ctrl+e");
    display.answer("^ORVLOG EXPORT", "alt+e");

    EXPECT_THAT(dealFiles(), ElementsAre("U1042.F"));
    expectRow(logFile, orvlog::logTable(), "U1042",
              {{"ByLName", "O'SAMPLE"},
               {"Salesman", "AARON NEWCOMER"},
               {"AmountFin", "20852.70"},
               {"MoPmt", "411.92"},
               {"UnitPrft", "3145.00"},
               {"SmComm1", "629.00"},
               {"FinRes", "585.00"},
               {"SrvRes", "395.00"}});
}

/// The desk stores the deal, hands it to the form's program as one argument, and ends.
void DealershipDay::printAnOdometerStatement() {
    constexpr char form[] = "FORMS\\ODOMETER";
    ScratchOffice::addRecordingProgram(form);
    display.enter(desk);
    display.press("ctrl+f");
    close("^FORM MENU", "4 Return");
    display.waitForAProgramToEnd();

    EXPECT_THAT(ScratchOffice::recordedArguments(form),
                ElementsAre(AllOf(HasSubstr("M:SAMPLE MOTORS|"), HasSubstr("D:AARON NEWCOMER|24995|0|6000|2100|2500|"),
                                  HasSubstr("|411.92|60|30|"), HasSubstr("C:O'SAMPLE|PAT Q|"), HasSubstr("|31250|"))));
    ASSERT_THAT(dealFiles(), ElementsAre("U1042.F"));
    EXPECT_EQ(storedDeal("U1042.F").Recap.Acv, 5200_money);
}

/// The inventory was open before the trade came. A repair that is entered there shows that it has found the right car.
void DealershipDay::findTheTradeInStock() {
    display.enter(inventory);
    display.press("alt+n");
    display.enter("^FIND RECORD");
    display.type("T1042");
    display.answer("^FIND RECORD", "Return");
    display.enter(inventory);
    display.press("alt+c");
    display.fillIn({"", "", "", "NEW TIRES", "480"});
    close(inventory, "alt+m alt+f x");

    expectInStock("T1042", {{"Invoice", "5680.00"}});
    expectInStock("U1042", {{"Invoice", "20750.00"}});
}

void DealershipDay::findTheDealInTheLog() {
    startProgram("..\\ORV\\Orvlog");
    display.enter(dealLog);
    display.press("alt+f");
    display.answer(logBox, "alt+y");
    display.enter("^FIND RECORD");
    display.type("O'SAMPLE");
    display.answer("^FIND RECORD", "Return");

    // Alt+F is Find, so the File menu is reached from its neighbour.
    display.enter(dealLog);
    display.press("alt+r Left p");
    confirmPrinting(logBox);

    ASSERT_TRUE(eventually([] {
        const std::vector<std::string> sheets = ScratchOffice::printouts();
        return sheets.size() == 2 && !sheets.back().empty();
    }));
    EXPECT_THAT(ScratchOffice::printouts().back(),
                AllOf(HasSubstr("O'SAMPLE"), HasSubstr("U1042"), HasSubstr("411.92"), HasSubstr("3145.00")));
}

void DealershipDay::printTheFinanceLog() {
    constexpr char report[] = "^REPORT - F&I LOG";
    display.enter(dealLog);
    display.press("alt+r l");
    display.enter(report);
    display.press("alt+o alt+p");
    display.answer(printerDialog, "Return");
    display.enter(report);
    display.press("alt+o");
    display.answer(logBox, "Return");
    display.answer(report, "alt+e");
    close(dealLog, "alt+r Left x");

    ASSERT_EQ(ScratchOffice::printouts().size(), 3U);
    EXPECT_THAT(ScratchOffice::printouts().back(),
                AllOf(ContainsRegex("ADAMS +N7 "),
                      ContainsRegex("O'SAMPLE +U1042 .*ZEPHYR.* 60 +6.90000 +585.00 +395.00 +0.00 +0.00 +0.00 +980.00"),
                      ContainsRegex("Total +685.00 +395.00 +0.00 +0.00 +0.00 +1080.00")));
}

}  // namespace
}  // namespace office::kesta
