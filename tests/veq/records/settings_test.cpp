#include "veq/records/settings.h"

#include "platform/files/file_system.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office::veq {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string firstGroup = R"("Example Motors",#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#)";
const std::string wholeLine =
    firstGroup + R"(,#FALSE#,#TRUE#,#FALSE#,#TRUE#,"#111111","#222222",#FALSE#,#TRUE#,"#333333","#444444",)"
                 R"("ftp.example.com","lot","","stock",#FALSE#,"sales@example.com",#TRUE#,#FALSE#,#TRUE#)";

class VeqSettings : public testing::Test {
protected:
    Settings load(const std::string& line) {
        replaceFile(settingsFile, line + lineEnd);
        return loadSettings(skipped);
    }

    ScratchOffice office{"VEQ"};
    SkippedSteps skipped;
};

TEST_F(VeqSettings, TheFileHoldsTwentySixValuesInTheirOrder) {
    const Settings settings = load(wholeLine);
    const Settings expected{"Example Motors",
                            false,
                            true,
                            false,
                            true,
                            false,
                            true,
                            false,
                            true,
                            false,
                            true,
                            "#111111",
                            "#222222",
                            false,
                            true,
                            "#333333",
                            "#444444",
                            "ftp.example.com",
                            "lot",
                            "",
                            "stock",
                            false,
                            "sales@example.com",
                            true,
                            false,
                            true};
    EXPECT_EQ(settings, expected);
    EXPECT_FALSE(skipped.lastFailure());

    deleteFile(settingsFile);
    saveSettings(settings);
    EXPECT_EQ(readFile(settingsFile), wholeLine + lineEnd);
}

TEST_F(VeqSettings, TheDefaultsHoldOnlyWhereThereIsNoFile) {
    EXPECT_EQ(loadSettings(skipped), defaultSettings());
    EXPECT_FALSE(ExistFile(settingsFile));

    EXPECT_EQ(load(firstGroup),
              (Settings{.DlrName = "Example Motors", .OptCoach = true, .OptLength = true, .OptAcct = true}));
    EXPECT_FALSE(skipped.lastFailure());
}

TEST_F(VeqSettings, ADamagedFileGivesWhatCanBeReadAndAnError) {
    const Settings settings = load(R"("Example Motors",#FALSE#,"maybe",#TRUE#)");
    EXPECT_EQ(settings, (Settings{.DlrName = "Example Motors", .OptEngTran = true}));
    EXPECT_TRUE(skipped.lastFailure());
}

TEST_F(VeqSettings, OlderFilesAreMended) {
    const Settings retired = load(replaceAll(wholeLine, R"(Motors",#FALSE#)", R"(Motors",#TRUE#)"));
    EXPECT_FALSE(retired.OptWebExpt);
    EXPECT_FALSE(retired.OptRVWeb);

    const std::string oddColours = replaceAll(wholeLine, R"("#333333","#444444")", R"(#TRUE#,"444444")");
    EXPECT_EQ(load(oddColours).WebPhotoBG, "#ff8080");
    EXPECT_EQ(load(oddColours).WebPhotoText, "#000000");
    EXPECT_EQ(load(replaceAll(oddColours, R"(#TRUE#,"#111111")", R"(#FALSE#,"#111111")")).WebPhotoBG, "#TRUE#");
}

TEST_F(VeqSettings, TheFtpPasswordIsStoredProtectedAndSurvivesAUserWhoCannotReadIt) {
    const Settings plain = load(replaceAll(wholeLine, R"("lot","")", R"("lot","open sesame")"));
    EXPECT_EQ(plain.FtpPassword, "open sesame");
    saveSettings(plain);
    EXPECT_THAT(readFile(settingsFile), Not(HasSubstr("sesame")));

    renameFile(settingsKeyFile, "away");
    const Settings keyless = loadSettings(skipped);
    EXPECT_EQ(keyless.FtpPassword, "");
    saveSettings(keyless);

    renameFile("away", settingsKeyFile);
    EXPECT_EQ(loadSettings(skipped).FtpPassword, "open sesame");
}

}  // namespace
}  // namespace office::veq
