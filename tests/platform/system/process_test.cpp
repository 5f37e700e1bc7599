#include "platform/system/process.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;

TEST(StartProgram, PassesOneArgumentWithoutAShell) {
    const ScratchOffice office;
    office.addRecordingProgram("FORMS\\Contract");
    const std::string page =
        " A|B; $(touch x) \"PE\xD1"
        "A\" *  ";
    startProgram(".\\FORMS\\CONTRACT.EXE", page);
    EXPECT_THAT(office.recordedArguments("FORMS\\Contract"), ElementsAre(page));
    startProgram(".\\FORMS\\contract");
    EXPECT_THAT(office.recordedArguments("FORMS\\Contract"), ElementsAre());
}

TEST(StartProgram, KnowsOfAFailureAtOnce) {
    const ScratchOffice office;
    replaceFile("NOTES.EXE", "not a program");
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [] { startProgram(".\\Dornel"); }));
    EXPECT_TRUE(raises(ErrorCode::PathAccess, [] { startProgram("NOTES"); }));
}

}  // namespace
}  // namespace office
