// The real inventory program is killed at each step of an import of posted vehicles, and nothing is lost.

#include <algorithm>

#include "platform/files/claimed_file.h"
#include "platform/files/descriptor.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"
#include "tests/support/interruption.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"
#include "veq/exchange/stock_import.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

using testing::IsEmpty;

constexpr char folder[] = "..\\VEQ";
constexpr char inventoryPath[] = "..\\VEQ\\VEQDATA.mdb";
constexpr char postFile[] = "..\\VEQ\\VEQ.PST";
constexpr char inventory[] = "^INVENTORY ";
constexpr char question[] = "^Veq$";
constexpr std::size_t postedItemCount = 141;

/// A vehicle as the deal desk posts it: the status, the stock number, the year and the make, then empty items.
std::string posted(const std::string& stockNumber, const std::string& make) {
    std::vector<std::string> items(postedItemCount, "\"\"");
    items[0] = "\"U\"";
    items[1] = '"' + stockNumber + '"';
    items[2] = "\"2019\"";
    items[3] = '"' + make + '"';
    return join(items, ",") + "\r\n";
}

TEST(InterruptedImport, KeepsThePostFileUntilEveryVehicleIsStoredOnce) {
    const ScratchOffice office;
    office.install();
    const VirtualDisplay display;

    CreateVeqDb(inventoryPath);
    Row kept(inventoryTable());
    kept.set("Status", "N").set("StkNbr", "OLD").set("Make", "Kept");
    openInventory(inventoryPath).insert(kept);
    replaceFile(postFile, posted("P1", "Examplar") + posted("P2", "Fable") + posted("P3", "Comet"));

    const auto start = [&] {
        const pid_t veq = display.start("..\\VEQ\\Veq");
        display.enter(inventory);
        display.press("ctrl+i");
        display.enter(question);
        return veq;
    };
    const auto confirm = [&] { display.press("alt+y"); };
    // The import claims the file under a hidden name of its own before it reads it.
    const auto finished = [] {
        return std::ranges::none_of(nativeEntries(nativePath(folder)),
                                    [](const std::string& name) { return contains(upper(name), "VEQ.PST"); });
    };
    const auto check = [] {
        // The vehicles come all together or not at all, and the file stays until they have come: the next import
        // gives back a claim that a stopped one left.
        giveBackAbandonedClaims(postFile);
        const std::size_t count = openInventory(inventoryPath).count();
        EXPECT_TRUE(count == 1 || count == 4) << count;
        EXPECT_TRUE(count == 4 || ExistFile(postFile));

        // Another import brings in what is missing, once.
        if (ExistFile(postFile)) {
            Database again = openInventory(inventoryPath);
            EXPECT_THAT(ImportVeq(again, {postFile}, [](std::size_t, std::size_t) {}), IsEmpty());
        }
        EXPECT_FALSE(ExistFile(postFile));
        const Database after = openInventory(inventoryPath);
        EXPECT_EQ(after.count(), 4u);
        const std::pair<const char*, const char*> makes[] = {
            {"OLD", "Kept"}, {"P1", "Examplar"}, {"P2", "Fable"}, {"P3", "Comet"}};
        for (const auto& [stockNumber, make] : makes)
            EXPECT_EQ(after.find({"StkNbr", Is::Equal, stockNumber}).value().text("Make"), make) << stockNumber;
    };
    afterEachKill(folder, start, confirm, finished, check);
}

}  // namespace
}  // namespace office::veq
