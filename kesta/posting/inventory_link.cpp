#include "kesta/posting/inventory_link.h"

#include "kesta/posting/new_row.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

constexpr char stockColumn[] = "StkNbr";
constexpr char usedStatus[] = "U";

struct VehicleColumn {
    const char* name;
    std::string VehicleSlot::*member;
};

/// What goes both ways unchanged.
constexpr VehicleColumn vehicleColumns[] = {
    {stockColumn, &VehicleSlot::StkNbr},  {"Year", &VehicleSlot::Year},         {"Make", &VehicleSlot::Make},
    {"Model", &VehicleSlot::Model},       {"Body", &VehicleSlot::Body},         {"Color", &VehicleSlot::Color},
    {"NoCyl", &VehicleSlot::NoCyl},       {"SerialNo", &VehicleSlot::SerialNo}, {"Odom", &VehicleSlot::Odom},
    {"License", &VehicleSlot::License},   {"LicST", &VehicleSlot::LicST},       {"LicExp", &VehicleSlot::LicExp},
    {"Discription", &VehicleSlot::Descr}, {"COMMENT", &VehicleSlot::Comment},   {"CoachNbr", &VehicleSlot::CoachNbr},
};

void takePrices(const Row& vehicle, Deal& deal) {
    const Currency price = vehicle["Price"].money();
    const Currency invoice = vehicle["Invoice"].money();
    deal.CashPrice = deal.CapCost = price;
    deal.Recap.Invoice = deal.LseRecap.Invoice = invoice;
}

Row tradeRow(const Deal& deal, const TradeToPost& trade) {
    Row row(veq::inventoryTable());
    row.set("Status", usedStatus);
    for (const VehicleColumn& column : vehicleColumns) row.set(column.name, (deal.*trade.slot).*column.member);
    row.set("Price", trade.price).set("Invoice", trade.invoice).set("OrigAmt", trade.invoice);
    row.set("DateIn", deal.RunDate).set("OrigDate", deal.RunDate);
    if (trade.slot == &Deal::Trd2)
        row.set("PurFrom", left(trimRight(deal.By.FirstMI) + " " + deal.By.LName, row.table().field("PurFrom").size));
    return row;
}

}  // namespace

std::optional<std::string> findStockNumber(std::string_view wanted) {
    Recordset stock = veq::openInventory(inventoryFile).recordset();
    if (!stock.hasRow()) return std::nullopt;
    const std::string key = upper(trimRight(wanted));
    if (!stock.findFirst({stockColumn, Is::Equal, key})) stock.findFirst({stockColumn, Is::Greater, key});
    return stock.row().text(stockColumn);
}

std::optional<StockStep> stepStockNumber(std::string_view from, Direction direction) {
    Recordset stock = veq::openInventory(inventoryFile).recordset({{stockColumn, direction}});
    if (!stock.hasRow()) return std::nullopt;
    const Is beyond = direction == Direction::Ascending ? Is::Greater : Is::Less;
    const bool atEnd = !stock.findFirst({stockColumn, beyond, from});
    if (atEnd) stock.moveLast();
    return StockStep{stock.row().text(stockColumn), atEnd};
}

void takeVehicle(std::string_view stockNumber, Deal& deal, VehicleSlot Deal::*slot) {
    const auto vehicle = veq::openInventory(inventoryFile).find({stockColumn, Is::Equal, stockNumber});
    if (!vehicle) throw RuntimeError(ErrorCode::RecordDeleted, "stock # " + std::string(stockNumber));

    if (slot == &Deal::Sale1) takePrices(*vehicle, deal);
    if (slot == &Deal::Sale1 || slot == &Deal::Sale2) (deal.*slot).Status = vehicle->text("Status");
    for (const VehicleColumn& column : vehicleColumns) (deal.*slot).*column.member = vehicle->text(column.name);
}

std::optional<std::string> addTrade(const Deal& deal, const TradeToPost& trade) {
    if (isBlank((deal.*trade.slot).StkNbr)) return "NO TRADE INFO TO POST";
    if (!addUnlessPresent(inventoryFile, tradeRow(deal, trade), stockColumn))
        return "Duplicate Stock #'s not allowed.\r\rVehicle not posted!";
    return std::nullopt;
}

}  // namespace office::kesta
