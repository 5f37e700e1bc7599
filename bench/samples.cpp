#include "bench/samples.h"

#include <random>

#include "orvlog/records/log_table.h"
#include "platform/runtime/picture.h"
#include "veq/records/costs.h"
#include "veq/records/inventory.h"

namespace office::bench {
namespace {

constexpr int daysOfLog = 7300;
constexpr int mostCostLines = 6;

class Dice {
public:
    int upTo(int most) { return static_cast<int>(engine_() % (most + 1)); }
    std::string oneOf(std::initializer_list<const char*> texts) { return std::data(texts)[engine_() % texts.size()]; }

    std::string digits(int count) { return characters(count, '0', '9'); }
    std::string letters(int count) { return characters(count, 'A', 'Z'); }
    std::string word() { return letters(4 + upTo(5)); }
    std::string amount(int most) { return Format(upTo(most * 100) / 100.0, moneyPicture); }
    std::string amountOrNone(int most) { return amount(upTo(1) * most); }
    std::string date(int fromYear, int years) { return Date(fromYear, 1, 1).plusDays(upTo(years * 365)).text(); }

private:
    std::string characters(int count, char first, char last) {
        std::string text;
        while (std::ssize(text) < count) text += static_cast<char>(first + upTo(last - first));
        return text;
    }

    std::minstd_rand engine_;
};

/// The fields that the log and the inventory both have.
void describeVehicle(Row& row, int number, Dice& dice) {
    row.set("StkNbr", dice.letters(1) + std::to_string(1'000'000 + number));
    row.set("Year", std::to_string(2000 + dice.upTo(23)));
    row.set("Make", dice.oneOf({"ALDERNEY", "BRISCOE", "CORVANE", "DUNMORE"}));
    row.set("Model", dice.oneOf({commonModel, "HERON", "MESA", "TRAILER"}));
}

void describeBuyers(Row& deal, Dice& dice) {
    for (const char* name : {"ByLName", "ByFirstMI", "CByLName", "CByFirstMI", "ByCity"}) deal.set(name, dice.word());
    for (const char* birthday : {"ByDOB", "CByDOB"}) deal.set(birthday, dice.date(1940, 60));
    deal.set("ByAdr", dice.digits(4) + " " + dice.word() + " STREET").set("ByStateZip", "ZZ " + dice.digits(5));
    deal.set("ByPhone", "(555) 555-01" + dice.digits(2));
}

Row soldDeal(int number, Date sold, Dice& dice) {
    Row deal(orvlog::logTable());
    describeVehicle(deal, number, dice);
    describeBuyers(deal, dice);
    deal.set("LNKey", deal.text("ByLName") + deal.text("StkNbr")).set("DateSold", sold).set("DelDT", sold);
    deal.set("Delivered", true).set("NewUsed", dice.oneOf({"N", "U"})).set("VinNbr", dice.letters(17));
    deal.set("Salesman", dice.oneOf({"ABEL", "BAKER", "CHARLIE/ABEL", "DOVER/BAKER/EASY", "FOX//EASY"}));
    deal.set("KSMgr", "MGR").set("FinanceSrc", "BNK").set("Term", dice.oneOf({"1", "36", "48", "60"}));
    deal.set("APR", dice.digits(1) + ".90000").set("LAHElig", "Y").set("SrvElig", "Y");
    deal.set("AmountFin", dice.amount(40'000)).set("Prft1", "PAINT SEALANT");
    for (const char* field : {"MoPmt", "UnitPrft", "SmComm1", "KSComm", "FinRes", "Pack", "AdminFee"})
        deal.set(field, dice.amount(900));
    for (const char* field : {"SmComm2", "ASMComm", "SrvRes", "LifeRes", "AHRes", "PrftAmt1", "PrftAmt2", "PrftAmt3"})
        deal.set(field, dice.amountOrNone(400));
    return deal;
}

Row stockedVehicle(int number, Dice& dice) {
    Row vehicle(veq::inventoryTable());
    for (const Field& field : vehicle.table().fields()) vehicle.set(field.name, "");
    describeVehicle(vehicle, number, dice);
    vehicle.set("Status", dice.oneOf({"N", "U", "U", "O"})).set("Body", dice.oneOf({"SEDAN", "COUPE", "WAGON"}));
    vehicle.set("NoCyl", "6").set("Odom", dice.digits(5)).set("SerialNo", dice.letters(17));
    vehicle.set("Discription", "AIR CONDITIONING, POWER WINDOWS, CRUISE CONTROL, " + dice.word());
    for (const char* field : {"Color", "COMMENT", "PurFrom", "Engine", "Trans"}) vehicle.set(field, dice.word());
    for (const char* field : {"DateIn", "OrigDate"}) vehicle.set(field, dice.date(2023, 1));
    for (const char* field : {"Price", "Invoice", "OrigAmt", "FullWhsl"}) vehicle.set(field, dice.amount(40'000));
    for (int line = dice.upTo(mostCostLines); line > 0; --line) {
        const veq::CostFields cost = veq::costFields(line);
        vehicle.set(cost.date, dice.date(2023, 1))
            .set(cost.description, dice.word())
            .set(cost.amount, dice.amount(900));
    }
    return vehicle.set("CostDiff", veq::costDifference(vehicle.text("FullWhsl"), vehicle.text("Invoice")));
}

void fill(Database database, int rows, const std::function<Row(int number, Dice&)>& row) {
    Dice dice;
    database.batch([&] {
        for (int number = 0; number < rows; ++number) database.insert(row(number, dice));
    });
}

}  // namespace

void makeLog(int deals) {
    orvlog::MakeDBFile(orvlog::DbPath);
    fill({orvlog::DbPath, orvlog::logTable()}, deals, [deals](int number, Dice& dice) {
        return soldDeal(number, Date(2004, 1, 1).plusDays(number * daysOfLog / deals), dice);
    });
}

void makeInventory(int vehicles) {
    veq::CreateVeqDb(veq::DbPath);
    fill(veq::openInventory(), vehicles, stockedVehicle);
}

}  // namespace office::bench
