#include "tests/support/damage.h"
#include "tests/support/windows/patient_user.h"
#include "tests/veq/exchange/exchange_test.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/exchange/book_values.h"
#include "veq/exchange/stock_export.h"
#include "veq/exchange/stock_import.h"
#include "veq/exchange/web_site.h"
#include "veq/records/rebuild.h"
#include "veq/reports/full_disclosure.h"
#include "veq/reports/sort_code.h"
#include "veq/reports/stock_card.h"
#include "veq/reports/stock_list.h"
#include "veq/reports/waterfall.h"

namespace office::veq {
namespace {

void unwatched(std::size_t, std::size_t) {}

class DamagedStockFiles : public InventoryWindowTest {
protected:
    DamagedStockFiles() {
        unsetenv("KSDRV");
        for (const char* stockNumber : {"A1", "B2", "C3"}) {
            stock(stockNumber, {{"Year", "1998"},
                                {"Make", "Examplar"},
                                {"Odom", "45210"},
                                {"LicExp", "11/30/2005"},
                                {"Price", "12995.00"},
                                {"Invoice", "9000.00"},
                                {"DateIn", "03/15/2004"}});
        }
        replaceFile("photo\\a1.jpg", "a photo");
    }

    static void browse() {
        const PatientUser patientUser;
        endProgram();
        settle();
        start();
        if (front() == "frmRec") press("Tab Ctrl+End Tab Ctrl+Home");
    }

    /// Each step on its own, so that a value which stops one still reaches the others.
    static void reportAndExport() {
        const Database inventory = openInventory();
        const ReportRequest request{.TodayDate = "03/15/2024"};
        const Order order = *CheckSortCode("DateIn, Year");
        const std::function<void()> steps[] = {
            [&] { StockList(inventory, request, order, {.CostFlg = true}); },
            [&] { FullList(inventory, request, order); },
            [&] { WaterFallList(inventory, request, WaterfallOf::EachStatus); },
            [&] { inventory.forEachRow({}, stockCard); },
            [&] { exportAsText(inventory, unwatched); },
            [&] { exportInOldFormat(inventory, unwatched); },
            [&] { WebSite(defaultSettings(), WebMode::FilesOnly).BuildWebList(unwatched); },
        };
        SkippedSteps skipped;
        for (const auto& step : steps) skipped.attempt(step);
        skipped.raiseLastFailure();
    }

    static Database emptiedInventory() {
        Database inventory = openInventory();
        inventory.removeAll();
        return inventory;
    }

    static void import() {
        Database inventory = emptiedInventory();
        const Messages complaints = ImportVeq(inventory, findImportFile().value(), unwatched);
        if (inventory.count() == 0)
            throw RuntimeError(ErrorCode::NoCurrentRecord, complaints.empty() ? "" : complaints.back().text);
        if (inventory.count() < 10) reportAndExport();
    }
};

TEST_F(DamagedStockFiles, SettingsAndKey) {
    saveSettings({.DlrName = "Example Motors", .OptWebPage = true, .WebListBG = "FFFFFF", .FtpPassword = "secret"});
    const std::string sound = readFile(settingsFile);
    const auto loaded = [] {
        SkippedSteps skipped;
        return loadSettings(skipped);
    };
    withEachDamage(settingsFile, [&] {
        browse();
        WebSite(loaded(), WebMode::FilesOnly).BuildWebList(unwatched);
    });
    withEachDamage(
        settingsKeyFile, [&] { EXPECT_THAT(loaded().FtpPassword, testing::AnyOf("secret", "")); }, FileShape::Fixed);
}

TEST_F(DamagedStockFiles, SortCodeAndWebIndex) {
    saveSortCode("Make, Model, DateIn");
    withEachDamage(sortCodeFile, [] {
        if (const auto order = CheckSortCode(loadSortCode())) StockList(openInventory(), {}, *order, {});
    });
    replaceFile(WebSite::nameList().localPath, "a1\r\nb2\r\n");
    withEachDamage(WebSite::nameList().localPath,
                   [] { WebSite(defaultSettings(), WebMode::Update).BuildWebList(unwatched); });
}

TEST_F(DamagedStockFiles, Imports) {
    exportInOldFormat(openInventory(), unwatched);
    withEachDamage(oldFormatPath(OldFormat::Desk), import, FileShape::Fixed);
    copyFile(oldFormatPath(OldFormat::Desk), oldFormatPath(OldFormat::Web));
    withEachDamage(oldFormatPath(OldFormat::Web), import, FileShape::Fixed);

    replaceFile("VEQ.PST", "U,P1,1998," + join(std::vector<std::string>(138, "1"), ",") + lineEnd);
    withEachDamage("VEQ.PST", import);
}

TEST_F(DamagedStockFiles, BookValues) {
    makeRoomForKarPower();
    for (const char* folder : {"photo", "..\\KS"}) makeFolder(folder);
    replaceFile(karPowerFile,
                "Stock,Date,Year\r\nK1,3/5/2004,1998,Examplar,Hauler Cab,V8 5.7 Liter,Automatic,Green,x,45210,1XMPL,"
                "SAMPLE1,x,12995,10250.5,,,,,,,,9500,,,,,,,,,,x,x,Air Conditioning,x,x,Power Steering\r\n");
    withEachDamage(karPowerFile, [] {
        Database inventory = emptiedInventory();
        ImportBluebook(inventory, unwatched);
        reportAndExport();
    });
}

TEST_F(DamagedStockFiles, Inventory) {
    withEachDamage(
        DbPath,
        [] {
            browse();
            endProgram();
            settle();
            failureOf(reportAndExport);
            rebuildInventory();
        },
        FileShape::Fixed);
}

}  // namespace
}  // namespace office::veq
