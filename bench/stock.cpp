// The inventory's reports, from opening it until all pages are ready for the printer, and its imports.

#include "bench/report_floor.h"
#include "bench/samples.h"
#include "platform/files/file_system.h"
#include "platform/files/item_writer.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"
#include "veq/exchange/book_values.h"
#include "veq/exchange/stock_export.h"
#include "veq/exchange/stock_import.h"
#include "veq/records/inventory.h"
#include "veq/reports/full_disclosure.h"
#include "veq/reports/stock_list.h"
#include "veq/reports/waterfall.h"

namespace office::bench {
namespace {

using namespace veq;

constexpr int vehicleCount = 10'000;
constexpr int importRounds = 5;

const ReportRequest request{.DlrName = "SAMPLE MOTORS", .TodayDate = "12/31/2023"};
const Order byStockNumber = {{"StkNbr"}};
const Progress unwatched = [](std::size_t, std::size_t) {};

const std::pair<const char*, Step> reports[] = {
    {"list", [] { StockList(openInventory(), request, byStockNumber, {.CostFlg = true}); }},
    {"one_line_list", [] { StockList(openInventory(), request, byStockNumber, {.OneLine = true}); }},
    {"full_disclosure", [] { FullList(openInventory(), request, byStockNumber); }},
    {"waterfall", [] { WaterFallList(openInventory(), request, WaterfallOf::WholeStock); }},
};

void writePostFile(const Database& inventory) {
    QuotedWriter file;
    const std::size_t itemCount = inventoryTable().positionOf("FullWhsl");
    inventory.forEachRow({}, [&](const Row& vehicle) {
        for (std::size_t position = 0; position < itemCount; ++position) file.text(vehicle[position].text());
        file.endLine();
    });
    replaceFile("VEQ.PST", file.content());
}

void writeOldFormat(const Database& inventory) {
    exportInOldFormat(inventory, unwatched);
}

void importFoundFile(Database& inventory) {
    ImportVeq(inventory, findImportFile().value(), unwatched);
}

void writeBookValues(const Database& inventory) {
    std::string file = "A heading\r\n";
    inventory.forEachRow({}, [&file](const Row& vehicle) {
        const auto of = [&vehicle](const char* field) { return vehicle.text(field) + ","; };
        file += of("StkNbr") + of("DateIn") + of("Year") + of("Make") + "Heron Sedan,V6 3.0 Liter," + of("Trans") +
                of("Color") + "," + of("Odom") + of("SerialNo") + ",," + of("Price") + of("Invoice") + ",,,,,,," +
                of("FullWhsl") + ",,,,,,,,Air Conditioning,0,0,Power Windows,0,0,\r\n";
    });
    makeFolder(folderOf(karPowerFile));
    replaceFile(karPowerFile, file);
}

void importBookValues(Database& inventory) {
    ImportBluebook(inventory, unwatched);
}

struct Import {
    const char* name;
    void (*writeFile)(const Database&);
    void (*readFile)(Database&);
};

constexpr Import imports[] = {
    {"post_file", writePostFile, importFoundFile},
    {"old_format", writeOldFormat, importFoundFile},
    {"book_values", writeBookValues, importBookValues},
};

void emptyTheInventory() {
    deleteFile(DbPath);
    CreateVeqDb(DbPath);
}

void requireAllVehicles() {
    if (openInventory().count() != vehicleCount) throw std::runtime_error("not all vehicles were imported");
}

/// The shell gets the rows that the import has just stored, and the same empty table with its rules and index.
Cost shellImport() {
    costOf(Command{"sqlite3", "-csv", nativePath(DbPath), ".once rows.csv", "SELECT * FROM Inventory"});
    emptyTheInventory();
    const Cost cost = costOf(Command{"sqlite3", "-bail", nativePath(DbPath), ".import --csv rows.csv Inventory"});
    requireAllVehicles();
    return cost;
}

Contenders importAndShell(const Import& import) {
    constexpr char source[] = "SOURCE.MDB";
    costOf([] { makeInventory(vehicleCount); });
    copyFile(DbPath, source);
    const auto subject = [import, source] {
        costOf([&] { import.writeFile(openInventory(source)); });
        emptyTheInventory();
        const Cost cost = costOf([&import] {
            Database inventory = openInventory();
            import.readFile(inventory);
        });
        requireAllVehicles();
        return cost;
    };
    return {.subject = subject, .floor = shellImport};
}

}  // namespace

void addStockBenchmarks() {
    for (const auto& [name, report] : reports) {
        compare(std::string("stock/") + name, "VEQ", reportRounds, reportTargets,
                [&report = report] { return reportAndDump(DbPath, makeInventory, vehicleCount, report); });
    }
    for (const Import& import : imports) {
        compare(std::string("import/") + import.name, "VEQ", importRounds, {.ratio = 10},
                [&import] { return importAndShell(import); });
    }
}

}  // namespace office::bench
