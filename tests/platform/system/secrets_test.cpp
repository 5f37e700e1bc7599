#include "platform/system/secrets.h"

#include <filesystem>

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::HasSubstr;

class Secrets : public testing::Test {
protected:
    ScratchOffice office;
    SecretKeeper keeper{"TEST.KEY"};
};

TEST_F(Secrets, AProtectedValueIsReadBackUnderAnOwnerOnlyKey) {
    const std::string stored = keeper.protect("s3cr\xe9t, \"quoted\"");
    EXPECT_THAT(stored, Not(AnyOf(HasSubstr("s3cr"), HasSubstr("\""))));
    EXPECT_NE(keeper.protect("s3cr\xe9t, \"quoted\""), stored);
    EXPECT_EQ(SecretKeeper("TEST.KEY").reveal(stored), "s3cr\xe9t, \"quoted\"");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status("TEST.KEY").permissions(), perms::owner_read | perms::owner_write);

    EXPECT_EQ(keeper.reveal("typed in by hand"), "typed in by hand");
    EXPECT_EQ(keeper.protect("", stored), "");
}

TEST_F(Secrets, AValueThatCannotBeDecryptedReadsAsEmptyAndIsKeptUntilANewOneIsTyped) {
    const std::string stored = keeper.protect("secret");
    std::string altered = stored;
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const std::string& damaged : {altered, stored.substr(0, 21), stored + "z"})
        EXPECT_EQ(keeper.reveal(damaged), "") << damaged;

    deleteFile("TEST.KEY");
    EXPECT_EQ(keeper.reveal(stored), "");
    EXPECT_EQ(keeper.protect("", stored), stored);

    replaceFile("TEST.KEY", "cut off");
    EXPECT_EQ(keeper.reveal(keeper.protect("new", stored)), "new");
}

}  // namespace
}  // namespace office
