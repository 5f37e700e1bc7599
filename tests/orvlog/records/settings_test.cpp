#include "orvlog/records/settings.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::orvlog {
namespace {

Settings stored() {
    Settings settings;
    readSettings(settings);
    return settings;
}

TEST(LogSettings, TheFlagIsWrittenAsQuotedText) {
    const ScratchOffice office("ORV");
    EXPECT_EQ(stored(), (Settings{"YOUR DEALERSHIP", false}));

    writeSettings({"Sample Motors, Inc.", true});
    EXPECT_EQ(readFile("ORV.CFG"), "\"Sample Motors, Inc.\",\"\",\"True\"\r\n");
    EXPECT_EQ(stored(), (Settings{"Sample Motors, Inc.", true}));
}

TEST(LogSettings, AFlagThatIsMissingOrNotUnderstoodIsOff) {
    const ScratchOffice office("ORV");
    for (const std::string flag : {"", ",\"\"", ",\"False\"", ",\"Perhaps\""}) {
        replaceFile("ORV.CFG", "\"\",\"reserved\"" + flag + "\r\n");
        EXPECT_EQ(stored(), (Settings{"", false})) << flag;
    }
}

TEST(LogSettings, AFileCutShortKeepsTheNameAndRaises) {
    const ScratchOffice office("ORV");
    replaceFile("ORV.CFG", "\"SAMPLE\"\r\n");
    Settings settings;
    EXPECT_TRUE(raises(ErrorCode::InputPastEnd, [&] { readSettings(settings); }));
    EXPECT_EQ(settings.DlrName, "SAMPLE");
}

}  // namespace
}  // namespace office::orvlog
