#include "common/startup_password.h"

#include <cstdlib>

#include "platform/files/file_system.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::HasSubstr;

TEST(StartupPassword, TheCommandStoresOnlyAHashThatMatchesInAnyCase) {
    const ScratchOffice office("VEQ");
    ScratchOffice::addProgram("set-password", "C:\\set-password");
    const StartupPassword password;
    EXPECT_FALSE(password.isSet());
    EXPECT_FALSE(password.accepts(""));

    ASSERT_EQ(std::system("echo 'Open Sesame' | ../set-password"), 0);
    EXPECT_THAT(upper(readFile("C:\\STARTUP.PWD")), AllOf(HasSubstr("ARGON2ID"), Not(HasSubstr("SESAME"))));
    EXPECT_TRUE(password.accepts("open sesame"));
    EXPECT_FALSE(password.accepts("OPEN S"));

    EXPECT_NE(std::system("echo | ../set-password"), 0);
    EXPECT_TRUE(password.accepts("OPEN SESAME"));

    replaceFile("C:\\STARTUP.PWD", "OPEN SESAME\r\n");
    EXPECT_FALSE(password.accepts("OPEN SESAME"));
}

}  // namespace
}  // namespace office
