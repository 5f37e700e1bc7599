// The real list editor is killed at each step of saving a list, and the list is the old or the new one.

#include <sys/wait.h>

#include <csignal>

#include "dornel/list_files.h"
#include "platform/files/descriptor.h"
#include "platform/files/file_system.h"
#include "tests/support/interruption.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"

namespace office::dornel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char editor[] = "^DORNEL";

class InterruptedListSave : public testing::Test {
protected:
    InterruptedListSave() {
        office.addStartingData();
        ScratchOffice::addProgram("Dornel", "Dornel");
    }

    /// Opens the list of salespeople and adds one, but does not save yet.
    pid_t startAdding(const std::string& name) const {
        const pid_t program = display.start("Dornel");
        display.enter(editor);
        display.press("Down Down Down Return");
        display.type(name);
        display.press("alt+a");
        return program;
    }

    static bool listed(const std::string& name) { return std::ranges::count(readSalespeople().list, name) > 0; }

    ScratchOffice office;
    VirtualDisplay display;
};

TEST_F(InterruptedListSave, LeavesTheOldOrTheNewListAndTheNextSaveLeavesNothingOfIt) {
    const Names before = readSalespeople().list;
    const auto save = [&] { display.press("alt+s"); };
    const auto check = [&] {
        const Reading<Names> reading = readSalespeople();
        EXPECT_FALSE(reading.failure);
        Names others = reading.list;
        std::erase(others, "NEWCOMER");
        EXPECT_EQ(others, before);

        const pid_t again = startAdding("LATER");
        save();
        EXPECT_TRUE(eventually([] { return listed("LATER"); }));
        kill(again, SIGKILL);
        waitpid(again, nullptr, 0);
        EXPECT_THAT(nativeEntries("."), Not(Contains(StartsWith(".writing"))));
    };
    afterEachKill(
        ".", [&] { return startAdding("NEWCOMER"); }, save, [] { return listed("NEWCOMER"); }, check);
}

}  // namespace
}  // namespace office::dornel
