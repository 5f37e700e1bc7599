// The real deal desk is killed at each step of adding a deal to the log, and the log and the deal's file agree.

#include <sys/wait.h>

#include <csignal>

#include "kesta/posting/log_export.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/pending_index.h"
#include "orvlog/records/log_table.h"
#include "platform/files/file_system.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/support/interruption.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"

namespace office::kesta {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr char desk[] = "^KESTA - ";
constexpr char exportWindow[] = "^ORVLOG EXPORT";

std::vector<Row> logRows() {
    return Database(logFile, orvlog::logTable()).rows();
}

std::vector<std::string> dealFiles() {
    return listFiles(dealFolder, "A1234567.*");
}

/// A desk that has recalled the file and opened the export, which waits for its button.
pid_t openExport(const VirtualDisplay& display, const std::string& fileName) {
    const pid_t kesta = display.start("Kesta");
    display.enter(desk);
    display.press("ctrl+r");
    display.enter("^RECALL DEAL");
    display.type(fileName);
    display.press("Return");
    display.enter(desk);
    display.press("ctrl+e");
    display.enter(exportWindow);
    return kesta;
}

void end(pid_t program) {
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

/// The log without the deal, and its working file without its index row, so that the export's last step is to add it.
void startAfresh() {
    Database(logFile, orvlog::logTable()).removeAll();
    Database(pendingIndexPath(), pendingTable()).removeAll();
    for (const std::string& file : dealFiles()) deleteFile(dealFolder + file);
    StoredDeal stored;
    stored.deal = finishedDeal();
    stored.deal.DealDate = stored.deal.RunDate;
    writeDealFile("..\\DEALS\\A1234567.W", stored);
}

// The desk is killed at each change to the log: before the deal is stored, and as the row is committed.
TEST(InterruptedExport, LeavesTheDealLoggedAndFinalizedOrNeitherAndALaterExportDoesIt) {
    const ScratchOffice office;
    office.install();
    const VirtualDisplay display;
    createDatabase(logFile, orvlog::logTable());
    BuildFile(pendingIndexPath());
    startAfresh();

    const auto indexed = [] {
        bool found = false;
        const auto look = [&] { found = Database(pendingIndexPath(), pendingTable()).count() > 0; };
        return !failureOf(look) && found;
    };
    const auto check = [&] {
        const std::vector<std::string> files = dealFiles();
        ASSERT_EQ(files.size(), 1u);
        if (logRows().empty()) {
            EXPECT_THAT(files[0], AnyOf("A1234567.W", "A1234567.F"));
            const pid_t again = openExport(display, files[0]);
            display.answer(exportWindow, "alt+e");
            EXPECT_TRUE(eventually(indexed));
            end(again);
        }
        ASSERT_EQ(logRows().size(), 1u);
        EXPECT_EQ(logRows()[0].text("ByLName"), "O'SAMPLE");
        EXPECT_THAT(dealFiles(), ElementsAre("A1234567.F"));
        startAfresh();
    };
    afterEachKill(
        "..\\ORV", [&] { return openExport(display, "A1234567"); }, [&] { display.press("alt+e"); }, indexed, check);
}

}  // namespace
}  // namespace office::kesta
