#include "dornel/hand_over.h"

#include "tests/support/scratch_office.h"

namespace office::dornel {
namespace {

using testing::ElementsAre;

TEST(HandOver, TheDealDeskComesBackOnTheSameDeal) {
    const ScratchOffice office;
    office.addRecordingProgram("Kesta");
    const struct {
        const char* commandLine;
        const char* dealer;
        const char* argument;
    } cases[] = {
        {"..\\DEALS\\1234.W/SMITH MOTORS", "SMITH MOTORS", "..\\DEALS\\1234.W|"},
        {"NONE/SMITH MOTORS", "SMITH MOTORS", "|"},
        {"..\\DEALS\\12 $4;.W   /A/B", "A/B", "..\\DEALS\\12 $4;.W|"},
        {"..\\DEALS\\7.F", "", "..\\DEALS\\7.F|"},
    };
    for (const auto& [commandLine, dealer, argument] : cases) {
        const auto handOver = HandOver::fromCommandLine(commandLine);
        EXPECT_EQ(handOver.DlrName, dealer);
        handOver.restartDealDesk();
        EXPECT_THAT(office.recordedArguments("Kesta"), ElementsAre(argument));
    }
}

TEST(HandOver, WithoutADealNothingIsStarted) {
    const ScratchOffice office;  // It has no deal desk, so an attempt to start one raises.
    EXPECT_THROW(HandOver::fromCommandLine("NONE").restartDealDesk(), RuntimeError);
    EXPECT_NO_THROW(HandOver::fromCommandLine("").restartDealDesk());
    EXPECT_NO_THROW(HandOver::fromCommandLine("  /SMITH MOTORS").restartDealDesk());
}

}  // namespace
}  // namespace office::dornel
