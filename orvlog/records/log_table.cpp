#include "orvlog/records/log_table.h"

#include "platform/runtime/error.h"

namespace office::orvlog {
namespace {

/// In the order of LogField.
std::vector<Field> logFields() {
    constexpr auto Text = FieldType::Text;
    constexpr std::size_t moneyWidth = 12;
    return {
        {"DateSold", FieldType::Date},
        {"ByLName", Text, 15, EmptyText::Refused},
        {"ByFirstMI", Text, 15},
        {"CByLName", Text, 15},
        {"CByFirstMI", Text, 15},
        {"ByAdr", Text, 30},
        {"ByCity", Text, 15},
        {"ByStateZip", Text, 8},
        {"ByDOB", Text, 10},
        {"CByDOB", Text, 10},
        {"ByPhone", Text, 25},
        {"Salesman", Text, 30},
        {"KSMgr", Text, 3},
        {"Term", Text, 3},
        {"APR", Text, 8},
        {"LAHElig", Text, 1},
        {"SrvElig", Text, 1},
        {"FinanceSrc", Text, 3},
        {"AmountFin", Text, moneyWidth},
        {"MoPmt", Text, moneyWidth},
        {"StkNbr", Text, 8, EmptyText::Refused},
        {"NewUsed", Text, 1},
        {"Year", Text, 4},
        {"Make", Text, 10},
        {"Model", Text, 8},
        {"VinNbr", Text, 18},
        {"UnitPrft", Text, moneyWidth},
        {"SmComm1", Text, moneyWidth},
        {"SmComm2", Text, moneyWidth},
        {"ASMComm", Text, moneyWidth},
        {"KSComm", Text, moneyWidth},
        {"FinRes", Text, moneyWidth},
        {"SrvRes", Text, moneyWidth},
        {"LifeRes", Text, moneyWidth},
        {"AHRes", Text, moneyWidth},
        {"Prft1", Text, 20},
        {"PrftAmt1", Text, moneyWidth},
        {"Prft2", Text, 20},
        {"PrftAmt2", Text, moneyWidth},
        {"Prft3", Text, 20},
        {"PrftAmt3", Text, moneyWidth},
        {"Pack", Text, moneyWidth},
        {"LNKey", Text, 23},
        {"DelDT", FieldType::Date},
        {"Delivered", FieldType::YesNo},
        {"AdminFee", Text, moneyWidth},
    };
}

}  // namespace

const Table& logTable() {
    static const Table table("Orv", logFields(),
                             {{"LNKey", IndexKind::Primary}, {"StkNbr", IndexKind::Unique}, {"DateSold"}},
                             OwnLayouts{.addedLater = {"DelDT", "Delivered", "AdminFee"}});
    return table;
}

const std::string& nameOf(LogField field) {
    return logTable().fields()[static_cast<std::size_t>(field)].name;
}

Row logRow(const LogDeal& deal) {
    Row row(logTable());
    for (std::size_t position = 0; position < logFieldCount; ++position)
        row.set(position, deal[static_cast<LogField>(position)]);
    // A log that got this field from UpgradeDB refuses an empty text in it.
    if (deal[LogField::AdminFee].empty()) row.set(nameOf(LogField::AdminFee), Value());
    return row;
}

void MakeDBFile(std::string_view path) {
    createDatabase(path, logTable());
}

void UpgradeDB() {
    failureOf([] {
        Database log(DbPath, logTable());
        if (log.recreateIfEmpty()) return;

        Field adminFee = logTable().field("AdminFee");
        adminFee.empty = EmptyText::Refused;
        log.addMissingFields({logTable().field("DelDT"), logTable().field("Delivered"), adminFee});
    });
}

}  // namespace office::orvlog
